#pragma once

// Server records are declared once as a field list F(type, key) and this header turns the list into
// the members, the msgpack map writer (keys in list order) and the reader by key name.
//
// Reading rules: the object must be a map whose keys are strings; a listed key that is present is
// converted into its field (msgpack-cxx's own conversions: int within 32 bits, unsigned not negative,
// string from str or bin, bool from a boolean, list from an array, record from a map); an absent key
// keeps the default; unknown keys are ignored; of a key that stands twice the first counts. Any
// other type throws msgpack::type_error, which the API layer reports as an unreadable answer.

#include <cstdint>
#include <msgpack.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace recordcodec {

template <typename R>
struct Field {
  std::string_view key;
  void (*read)(R&, const msgpack::object&);
};

template <typename T>
inline void readValue(const msgpack::object& o, T& v) {
  if constexpr (std::is_enum_v<T>) {
    v = static_cast<T>(o.as<std::underlying_type_t<T>>());
  } else {
    o.convert(v);
  }
}

// Floats always go out as float32: msgpack-cxx would write a float with an integral value as an int.
template <typename Packer, typename T>
inline void packValue(Packer& pk, const T& v) {
  if constexpr (std::is_same_v<T, float>) {
    union {
      float f;
      uint32_t i;
    } mem;
    mem.f = v;
    char buf[5];
    buf[0] = static_cast<char>(0xca);
    for (int n = 0; n < 4; ++n) buf[1 + n] = static_cast<char>(mem.i >> (24 - 8 * n));
    pk.pack_v4raw_body(buf, 5);  // appends the bytes as they stand
  } else {
    pk.pack(v);
  }
}

template <typename Packer>
inline void packKey(Packer& pk, std::string_view key) {
  pk.pack_str(static_cast<uint32_t>(key.size()));
  pk.pack_str_body(key.data(), static_cast<uint32_t>(key.size()));
}

inline std::string_view keyOf(const msgpack::object& k) {
  if (k.type == msgpack::type::STR) return std::string_view(k.via.str.ptr, k.via.str.size);
  if (k.type == msgpack::type::BIN) return std::string_view(k.via.bin.ptr, k.via.bin.size);
  throw msgpack::type_error();
}

template <typename R, std::size_t N>
void readMap(const msgpack::object& o, R& record, const Field<R> (&fields)[N]) {
  static_assert(N <= 64, "the duplicate-key mask holds 64 fields");
  if (o.type != msgpack::type::MAP) throw msgpack::type_error();
  uint64_t seen = 0;
  std::size_t expected = 0;  // servers send keys in list order, so try the next field first
  const msgpack::object_kv* kv = o.via.map.ptr;
  for (uint32_t i = 0; i < o.via.map.size; ++i) {
    const std::string_view key = keyOf(kv[i].key);
    std::size_t found = N;
    for (std::size_t n = 0; n < N; ++n) {
      std::size_t j = expected + n;
      if (j >= N) j -= N;
      if (fields[j].key == key) {
        found = j;
        break;
      }
    }
    if (found == N) continue;
    expected = found + 1;
    const uint64_t bit = uint64_t{1} << found;
    if (seen & bit) continue;
    seen |= bit;
    fields[found].read(record, kv[i].val);
  }
}

}  // namespace recordcodec

#define TARVO_FIELD_MEMBER(type, key) type key{};
#define TARVO_FIELD_COUNT(type, key) +1
#define TARVO_FIELD_ENTRY(type, key) \
  {#key, [](RecordSelf& r, const msgpack::object& o) { ::recordcodec::readValue(o, r.key); }},
#define TARVO_FIELD_VISIT(type, key) f(#key, key);

#define TARVO_NO_FIELDS(F)

// A nested record: a msgpack map of its own keys.
#define TARVO_RECORD(Self, FIELDS)                                                         \
  FIELDS(TARVO_FIELD_MEMBER)                                                               \
  using RecordSelf = Self;                                                                 \
  static constexpr uint32_t kFieldCount = 0 FIELDS(TARVO_FIELD_COUNT);                     \
  template <typename Fn>                                                                   \
  void forEachField(Fn&& f) const {                                                        \
    FIELDS(TARVO_FIELD_VISIT)                                                              \
  }                                                                                        \
  template <typename Packer>                                                               \
  void msgpack_pack(Packer& pk) const {                                                    \
    pk.pack_map(kFieldCount);                                                              \
    forEachField([&pk](std::string_view key, const auto& value) {                          \
      ::recordcodec::packKey(pk, key);                                                     \
      ::recordcodec::packValue(pk, value);                                                 \
    });                                                                                    \
  }                                                                                        \
  void msgpack_unpack(const msgpack::object& o) {                                          \
    static const ::recordcodec::Field<RecordSelf> kFields[] = {FIELDS(TARVO_FIELD_ENTRY)}; \
    ::recordcodec::readMap(o, *this, kFields);                                             \
  }
