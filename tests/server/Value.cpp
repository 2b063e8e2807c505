/*
 * Holds a msgpack value as a tree that can be built, searched, changed, compared and encoded. The
 * type tag tells which member counts: Bool and Int share one, as do Str and Bin. A map is a plain
 * list of entries, so it keeps its order and can hold duplicate or non-string keys. Bytes become a
 * tree through parse() and fromObject(), and go back through bytes() and pack().
 */
#include "server/Value.h"

#include <sstream>
#include <stdexcept>

namespace testserver {

Value Value::array(std::vector<Value> items) {
  Value v;
  v.type_ = Type::Array;
  v.items_ = std::move(items);
  return v;
}

Value Value::map(std::vector<Entry> entries) {
  Value v;
  v.type_ = Type::Map;
  v.entries_ = std::move(entries);
  return v;
}

Value Value::bin(std::string bytes) {
  Value v;
  v.type_ = Type::Bin;
  v.str_ = std::move(bytes);
  return v;
}

// Matches string keys only: an integer key 1 isn't found by "1".
bool Value::has(const std::string& key) const {
  for (const auto& e : entries_)
    if (e.first.type_ == Type::Str && e.first.str_ == key) return true;
  return false;
}

const Value& Value::operator[](const std::string& key) const {
  // A missing key gives this shared nil instead of throwing or inserting, so a chain such as
  // v["a"]["b"] can be read without checks. With duplicate keys the first one is returned.
  static const Value nil;
  for (const auto& e : entries_)
    if (e.first.type_ == Type::Str && e.first.str_ == key) return e.second;
  return nil;
}

// Replaces the first match where it stands, so the key order survives; a new key goes to the end.
Value& Value::set(const std::string& key, Value value) {
  for (auto& e : entries_) {
    if (e.first.type_ == Type::Str && e.first.str_ == key) {
      e.second = std::move(value);
      return *this;
    }
  }
  return add(Value(key), std::move(value));
}

// Doesn't look for an existing key, so it can create duplicates; use set() to replace. The value
// becomes a map whatever it was before.
Value& Value::add(Value key, Value value) {
  type_ = Type::Map;
  entries_.emplace_back(std::move(key), std::move(value));
  return *this;
}

Value& Value::remove(const std::string& key) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->first.type_ == Type::Str && it->first.str_ == key)
      it = entries_.erase(it);
    else
      ++it;
  }
  return *this;
}

std::vector<std::string> Value::keys() const {
  std::vector<std::string> out;
  // Other keys appear in their dump() form, so an integer key 1 reads the same as a string key
  // "1".
  for (const auto& e : entries_) out.push_back(e.first.type_ == Type::Str ? e.first.str_ : e.first.dump());
  return out;
}

bool Value::operator==(const Value& o) const {
  // Checked first because types share members: true and 1 both sit in int_ yet are not equal, and
  // neither are 1 and 1.0.
  if (type_ != o.type_) return false;
  switch (type_) {
    case Type::Nil:
      return true;
    case Type::Bool:
    case Type::Int:
      return int_ == o.int_;
    case Type::Float:
      return float_ == o.float_;
    case Type::Str:
    case Type::Bin:
      return str_ == o.str_;
    case Type::Array:
      return items_ == o.items_;
    case Type::Map:
      // Entries are compared in sequence, so the same keys in another order make the maps unequal.
      return entries_ == o.entries_;
  }
  return false;
}

void Value::pack(msgpack::packer<msgpack::sbuffer>& pk) const {
  switch (type_) {
    case Type::Nil:
      pk.pack_nil();
      break;
    case Type::Bool:
      if (int_)
        pk.pack_true();
      else
        pk.pack_false();
      break;
    case Type::Int:
      pk.pack(int_);
      break;
    case Type::Float:
      pk.pack(float_);
      break;
    case Type::Str:
      pk.pack(str_);
      break;
    case Type::Bin:
      pk.pack_bin(static_cast<uint32_t>(str_.size()));
      pk.pack_bin_body(str_.data(), static_cast<uint32_t>(str_.size()));
      break;
    case Type::Array:
      // The count is written before the elements, and exactly that many values must follow, or a
      // reader would take the next value for part of this one.
      pk.pack_array(static_cast<uint32_t>(items_.size()));
      for (const auto& i : items_) i.pack(pk);
      break;
    case Type::Map:
      pk.pack_map(static_cast<uint32_t>(entries_.size()));
      for (const auto& e : entries_) {
        e.first.pack(pk);
        e.second.pack(pk);
      }
      break;
  }
}

std::string Value::bytes() const {
  msgpack::sbuffer buf;
  msgpack::packer<msgpack::sbuffer> pk(buf);
  pack(pk);
  // Built with an explicit size because packed data may contain zero bytes.
  return std::string(buf.data(), buf.size());
}

// Copies strings and bytes out of the object, so the tree doesn't depend on the unpacked buffer
// afterwards.
Value Value::fromObject(const msgpack::object& o) {
  switch (o.type) {
    case msgpack::type::NIL:
      return Value();
    case msgpack::type::BOOLEAN:
      return Value(o.via.boolean);
    case msgpack::type::POSITIVE_INTEGER:
      return Value(static_cast<long long>(o.via.u64));
    case msgpack::type::NEGATIVE_INTEGER:
      return Value(static_cast<long long>(o.via.i64));
    // msgpack keeps both widths in f64, so the tree doesn't record which one was on the wire.
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      return Value(o.via.f64);
    case msgpack::type::STR:
      return Value(std::string(o.via.str.ptr, o.via.str.size));
    case msgpack::type::BIN:
      return bin(std::string(o.via.bin.ptr, o.via.bin.size));
    case msgpack::type::ARRAY: {
      std::vector<Value> items;
      for (uint32_t i = 0; i < o.via.array.size; ++i) items.push_back(fromObject(o.via.array.ptr[i]));
      return array(std::move(items));
    }
    case msgpack::type::MAP: {
      std::vector<Entry> entries;
      for (uint32_t i = 0; i < o.via.map.size; ++i)
        entries.emplace_back(fromObject(o.via.map.ptr[i].key), fromObject(o.via.map.ptr[i].val));
      return map(std::move(entries));
    }
    // Extension types end up here.
    default:
      throw std::runtime_error("unsupported msgpack type");
  }
}

Value Value::parse(const std::string& bytes) {
  std::size_t offset = 0;
  msgpack::object_handle oh = msgpack::unpack(bytes.data(), bytes.size(), offset);
  // unpack() stops after one value and leaves its end in offset. Two packed integers of one byte
  // each give offset 1 and size 2, so they are rejected here.
  if (offset != bytes.size()) throw std::runtime_error("trailing bytes after the msgpack value");
  return fromObject(oh.get());
}

// Meant for reading, not for parsing back: quotes inside strings aren't escaped, and binary data
// shows just its length, so different bytes of equal length look alike. A map prints as
// {"a":[1,2]}.
std::string Value::dump() const {
  std::ostringstream out;
  switch (type_) {
    case Type::Nil:
      out << "nil";
      break;
    case Type::Bool:
      out << (int_ ? "true" : "false");
      break;
    case Type::Int:
      out << int_;
      break;
    case Type::Float:
      out << float_;
      break;
    case Type::Str:
      out << '"' << str_ << '"';
      break;
    case Type::Bin:
      out << "bin(" << str_.size() << ")";
      break;
    case Type::Array: {
      out << '[';
      for (std::size_t i = 0; i < items_.size(); ++i) out << (i ? "," : "") << items_[i].dump();
      out << ']';
      break;
    }
    case Type::Map: {
      out << '{';
      for (std::size_t i = 0; i < entries_.size(); ++i)
        out << (i ? "," : "") << entries_[i].first.dump() << ':' << entries_[i].second.dump();
      out << '}';
      break;
    }
  }
  return out.str();
}

}  // namespace testserver
