#include "Files/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {

const Value Value::Null;

Value::Value() = default;
Value::Value(int v) : type_(Type::INTEGER) { field_.intVal = v; }
Value::Value(unsigned int v) : type_(Type::UNSIGNED) { field_.unsignedVal = v; }
Value::Value(float v) : type_(Type::FLOAT) { field_.floatVal = v; }
Value::Value(double v) : type_(Type::DOUBLE) { field_.doubleVal = v; }
Value::Value(bool v) : type_(Type::BOOLEAN) { field_.boolVal = v; }
Value::Value(const char* v) : type_(Type::STRING), string_(v ? v : "") {}
Value::Value(const std::string& v) : type_(Type::STRING), string_(v) {}
Value::Value(const ValueVector& v) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(v)) {}
Value::Value(ValueVector&& v) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(const ValueMap& v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(v)) {}
Value::Value(ValueMap&& v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept
    : type_(other.type_),
      field_(other.field_),
      string_(std::move(other.string_)),
      vector_(std::move(other.vector_)),
      map_(std::move(other.map_)) {
  other.type_ = Type::NONE;
}
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
  if (this != &other) {
    Value copy(other);  // other may live inside this value's own containers
    *this = std::move(copy);
  }
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  if (this != &other) {
    type_ = other.type_;
    field_ = other.field_;
    string_ = std::move(other.string_);
    vector_ = std::move(other.vector_);
    map_ = std::move(other.map_);
    other.type_ = Type::NONE;
  }
  return *this;
}

void Value::copyFrom(const Value& other) {
  type_ = other.type_;
  field_ = other.field_;
  string_ = other.string_;
  vector_ = other.vector_ ? std::make_unique<ValueVector>(*other.vector_) : nullptr;
  map_ = other.map_ ? std::make_unique<ValueMap>(*other.map_) : nullptr;
}

bool Value::operator==(const Value& other) const {
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::NONE:
      return true;
    case Type::INTEGER:
      return field_.intVal == other.field_.intVal;
    case Type::UNSIGNED:
      return field_.unsignedVal == other.field_.unsignedVal;
    case Type::FLOAT:
      return field_.floatVal == other.field_.floatVal;
    case Type::DOUBLE:
      return field_.doubleVal == other.field_.doubleVal;
    case Type::BOOLEAN:
      return field_.boolVal == other.field_.boolVal;
    case Type::STRING:
      return string_ == other.string_;
    case Type::VECTOR:
      return *vector_ == *other.vector_;
    case Type::MAP:
      return *map_ == *other.map_;
  }
  return false;
}

double Value::asDouble() const {
  switch (type_) {
    case Type::INTEGER:
      return field_.intVal;
    case Type::UNSIGNED:
      return field_.unsignedVal;
    case Type::FLOAT:
      return field_.floatVal;
    case Type::DOUBLE:
      return field_.doubleVal;
    case Type::BOOLEAN:
      return field_.boolVal ? 1.0 : 0.0;
    case Type::STRING:
      return std::strtod(string_.c_str(), nullptr);
    default:
      return 0.0;
  }
}

int Value::asInt() const {
  switch (type_) {
    case Type::INTEGER:
      return field_.intVal;
    case Type::UNSIGNED:
      return static_cast<int>(field_.unsignedVal);
    case Type::STRING:
      return static_cast<int>(std::strtol(string_.c_str(), nullptr, 10));
    case Type::BOOLEAN:
      return field_.boolVal ? 1 : 0;
    default: {
      double d = asDouble();
      if (std::isnan(d)) return 0;
      d = std::clamp(d, -2147483648.0, 2147483647.0);  // out-of-range casts are undefined
      return static_cast<int>(d);
    }
  }
}

unsigned int Value::asUnsignedInt() const {
  switch (type_) {
    case Type::INTEGER:
      return static_cast<unsigned int>(field_.intVal);
    case Type::UNSIGNED:
      return field_.unsignedVal;
    case Type::STRING:
      return static_cast<unsigned int>(std::strtoul(string_.c_str(), nullptr, 10));
    case Type::BOOLEAN:
      return field_.boolVal ? 1u : 0u;
    default: {
      double d = asDouble();
      if (std::isnan(d)) return 0;
      return static_cast<unsigned int>(std::clamp(d, 0.0, 4294967295.0));
    }
  }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

bool Value::asBool() const {
  switch (type_) {
    case Type::BOOLEAN:
      return field_.boolVal;
    case Type::STRING:
      return !(string_.empty() || string_ == "0" || string_ == "false");
    case Type::NONE:
    case Type::VECTOR:
    case Type::MAP:
      return false;
    default:
      return asDouble() != 0.0;
  }
}

std::string Value::asString() const {
  std::ostringstream out;
  switch (type_) {
    case Type::STRING:
      return string_;
    case Type::INTEGER:
      return std::to_string(field_.intVal);
    case Type::UNSIGNED:
      return std::to_string(field_.unsignedVal);
    case Type::FLOAT:
      out << field_.floatVal;
      return out.str();
    case Type::DOUBLE:
      out.precision(17);
      out << field_.doubleVal;
      return out.str();
    case Type::BOOLEAN:
      return field_.boolVal ? "true" : "false";
    default:
      return "";
  }
}

namespace {
ValueVector& emptyVector() {
  static ValueVector v;
  v.clear();
  return v;
}
ValueMap& emptyMap() {
  static ValueMap m;
  m.clear();
  return m;
}
}  // namespace

ValueVector& Value::asValueVector() {
  if (type_ == Type::NONE) {
    type_ = Type::VECTOR;
    vector_ = std::make_unique<ValueVector>();
  }
  return type_ == Type::VECTOR ? *vector_ : emptyVector();
}

const ValueVector& Value::asValueVector() const { return type_ == Type::VECTOR ? *vector_ : emptyVector(); }

ValueMap& Value::asValueMap() {
  if (type_ == Type::NONE) {
    type_ = Type::MAP;
    map_ = std::make_unique<ValueMap>();
  }
  return type_ == Type::MAP ? *map_ : emptyMap();
}

const ValueMap& Value::asValueMap() const { return type_ == Type::MAP ? *map_ : emptyMap(); }

std::string Value::getDescription() const {
  switch (type_) {
    case Type::VECTOR: {
      std::string s = "[";
      for (size_t i = 0; i < vector_->size(); ++i) s += (i ? ", " : "") + (*vector_)[i].getDescription();
      return s + "]";
    }
    case Type::MAP: {
      std::vector<std::string> keys;
      for (const auto& e : *map_) keys.push_back(e.first);
      std::sort(keys.begin(), keys.end());
      std::string s = "{";
      for (size_t i = 0; i < keys.size(); ++i)
        s += (i ? ", " : "") + keys[i] + ": " + map_->at(keys[i]).getDescription();
      return s + "}";
    }
    case Type::NONE:
      return "null";
    default:
      return asString();
  }
}

}  // namespace engine
