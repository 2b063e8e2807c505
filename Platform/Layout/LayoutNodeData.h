#pragma once

#include <string>

#include "Base/RapidJson.h"
#include "Engine/Color.h"
#include "Engine/Geometry.h"

namespace engine {

// Read-only view of one node object of a layout file (see LayoutFormat.md). Readers take their
// common and type-specific properties through it; a missing or mistyped key gives the default.
class LayoutNodeData {
 public:
  LayoutNodeData() = default;
  explicit LayoutNodeData(const rapidjson::Value* value) : value_(value && value->IsObject() ? value : nullptr) {}

  bool isValid() const { return value_ != nullptr; }
  bool has(const char* key) const;

  std::string getString(const char* key, const std::string& fallback = "") const;
  int getInt(const char* key, int fallback = 0) const;
  float getFloat(const char* key, float fallback = 0.0f) const;
  bool getBool(const char* key, bool fallback = false) const;
  Vec2 getVec2(const char* key, const Vec2& fallback = Vec2::ZERO) const;
  Size getSize(const char* key, const Size& fallback = Size::ZERO) const;
  Rect getRect(const char* key, const Rect& fallback = Rect::ZERO) const;
  // [r, g, b] or [r, g, b, a]
  Color3B getColor3B(const char* key, const Color3B& fallback = Color3B::WHITE) const;
  Color4B getColor4B(const char* key, const Color4B& fallback = Color4B::WHITE) const;

  // The "props" object of type-specific properties (an invalid view when absent).
  LayoutNodeData props() const { return child("props"); }
  LayoutNodeData child(const char* key) const;
  // The node's "children" array, in layout order.
  const rapidjson::Value* children() const;

  const rapidjson::Value* raw() const { return value_; }

 private:
  const rapidjson::Value* member(const char* key) const;
  bool readNumbers(const char* key, float* out, int count) const;

  const rapidjson::Value* value_ = nullptr;
};

}  // namespace engine
