#pragma once

#include <cstdint>
#include <msgpack.hpp>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// The server's own view of a msgpack value: maps keep their entries in order, may hold any key and
// the same key twice, so that requests can be checked exactly and faulty answers written on purpose.
class Value {
 public:
  enum class Type { Nil, Bool, Int, Float, Str, Bin, Array, Map };
  using Entry = std::pair<Value, Value>;

  Value() = default;
  Value(bool b) : type_(Type::Bool), int_(b) {}
  Value(int i) : type_(Type::Int), int_(i) {}
  Value(long i) : type_(Type::Int), int_(i) {}
  Value(long long i) : type_(Type::Int), int_(i) {}
  Value(unsigned int u) : type_(Type::Int), int_(u) {}
  Value(unsigned long u) : type_(Type::Int), int_(static_cast<int64_t>(u)) {}
  Value(double d) : type_(Type::Float), float_(d) {}
  Value(const char* s) : type_(Type::Str), str_(s) {}
  Value(std::string s) : type_(Type::Str), str_(std::move(s)) {}

  static Value array(std::vector<Value> items = {});
  static Value map(std::vector<Entry> entries = {});
  static Value bin(std::string bytes);

  Type type() const { return type_; }
  bool isNil() const { return type_ == Type::Nil; }
  bool isMap() const { return type_ == Type::Map; }
  int64_t asInt() const { return int_; }
  bool asBool() const { return int_ != 0; }
  const std::string& asString() const { return str_; }
  const std::vector<Value>& items() const { return items_; }
  std::vector<Value>& items() { return items_; }
  const std::vector<Entry>& entries() const { return entries_; }

  // Map access by string key: the first entry counts; a missing key gives nil.
  bool has(const std::string& key) const;
  const Value& operator[](const std::string& key) const;
  // Replaces the first entry of the key, or appends one.
  Value& set(const std::string& key, Value value);
  Value& add(Value key, Value value);
  Value& remove(const std::string& key);
  std::vector<std::string> keys() const;

  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

  void pack(msgpack::packer<msgpack::sbuffer>& pk) const;
  std::string bytes() const;
  static Value fromObject(const msgpack::object& o);
  // Throws on bytes that are not exactly one msgpack value.
  static Value parse(const std::string& bytes);
  // A short readable form for failure messages.
  std::string dump() const;

 private:
  Type type_ = Type::Nil;
  int64_t int_ = 0;
  double float_ = 0;
  std::string str_;
  std::vector<Value> items_;
  std::vector<Entry> entries_;
};

}  // namespace testserver
