#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

// A loosely typed value as stored in property lists. The as...() accessors convert between
// the scalar kinds (a string "12" reads as 12, a number as its text); a container read as the
// wrong kind gives an empty one.
class Value {
 public:
  enum class Type { NONE, INTEGER, UNSIGNED, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP };

  static const Value Null;

  Value();
  explicit Value(int v);
  explicit Value(unsigned int v);
  explicit Value(float v);
  explicit Value(double v);
  explicit Value(bool v);
  explicit Value(const char* v);
  explicit Value(const std::string& v);
  explicit Value(const ValueVector& v);
  explicit Value(ValueVector&& v);
  explicit Value(const ValueMap& v);
  explicit Value(ValueMap&& v);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  ~Value();

  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  Value& operator=(int v) { return *this = Value(v); }
  Value& operator=(unsigned int v) { return *this = Value(v); }
  Value& operator=(float v) { return *this = Value(v); }
  Value& operator=(double v) { return *this = Value(v); }
  Value& operator=(bool v) { return *this = Value(v); }
  Value& operator=(const char* v) { return *this = Value(v); }
  Value& operator=(const std::string& v) { return *this = Value(v); }
  Value& operator=(const ValueVector& v) { return *this = Value(v); }
  Value& operator=(const ValueMap& v) { return *this = Value(v); }

  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

  Type getType() const { return type_; }
  bool isNull() const { return type_ == Type::NONE; }

  int asInt() const;
  unsigned int asUnsignedInt() const;
  float asFloat() const;
  double asDouble() const;
  bool asBool() const;
  std::string asString() const;
  ValueVector& asValueVector();
  const ValueVector& asValueVector() const;
  ValueMap& asValueMap();
  const ValueMap& asValueMap() const;

  std::string getDescription() const;

 private:
  void clear();
  void copyFrom(const Value& other);

  Type type_ = Type::NONE;
  union {
    int intVal;
    unsigned int unsignedVal;
    float floatVal;
    double doubleVal;
    bool boolVal;
  } field_{};
  std::string string_;
  std::unique_ptr<ValueVector> vector_;
  std::unique_ptr<ValueMap> map_;
};

}  // namespace engine
