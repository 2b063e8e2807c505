/*
 * Looks up keys in one JSON object and converts their values, giving the caller's fallback when a
 * key is missing or has the wrong type. Every lookup goes through member(), which also accepts a
 * view with no object, so chained calls on absent children need no checks. Vectors, sizes,
 * rectangles and colours share readNumbers().
 */
#include "Layout/LayoutNodeData.h"

#include <algorithm>
#include <cfloat>
#include <climits>

namespace engine {

const rapidjson::Value* LayoutNodeData::member(const char* key) const {
  if (!value_) return nullptr;
  auto it = value_->FindMember(key);
  return it == value_->MemberEnd() ? nullptr : &it->value;
}

bool LayoutNodeData::has(const char* key) const { return member(key) != nullptr; }

std::string LayoutNodeData::getString(const char* key, const std::string& fallback) const {
  const rapidjson::Value* v = member(key);
  return v && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : fallback;
}

int LayoutNodeData::getInt(const char* key, int fallback) const {
  const rapidjson::Value* v = member(key);
  if (!v) return fallback;
  // Numbers that aren't plain ints go on as doubles and lose their fraction toward zero: 2.9 gives
  // 2, while 3000000000 gives INT_MAX.
  if (v->IsInt()) return v->GetInt();
  if (!v->IsNumber()) return fallback;
  // Converting a double outside int's range is undefined, so large values saturate.
  const double d = v->GetDouble();
  if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(d);
}

float LayoutNodeData::getFloat(const char* key, float fallback) const {
  const rapidjson::Value* v = member(key);
  if (!v || !v->IsNumber()) return fallback;
  // A double beyond float's range can't be converted with a defined result, so 1e300 becomes
  // FLT_MAX.
  return static_cast<float>(std::clamp(v->GetDouble(), -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

bool LayoutNodeData::getBool(const char* key, bool fallback) const {
  const rapidjson::Value* v = member(key);
  return v && v->IsBool() ? v->GetBool() : fallback;
}

// Longer arrays are accepted and their extra elements ignored. On false, out may already be partly
// written: [5, "x"] stores 5 before failing, so callers must not use it as a result then.
bool LayoutNodeData::readNumbers(const char* key, float* out, int count) const {
  const rapidjson::Value* v = member(key);
  if (!v || !v->IsArray() || static_cast<int>(v->Size()) < count) return false;
  for (int i = 0; i < count; ++i) {
    if (!(*v)[i].IsNumber()) return false;
    out[i] = static_cast<float>(
        std::clamp((*v)[i].GetDouble(), -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
  }
  return true;
}

Vec2 LayoutNodeData::getVec2(const char* key, const Vec2& fallback) const {
  float n[2];
  return readNumbers(key, n, 2) ? Vec2(n[0], n[1]) : fallback;
}

Size LayoutNodeData::getSize(const char* key, const Size& fallback) const {
  float n[2];
  return readNumbers(key, n, 2) ? Size(n[0], n[1]) : fallback;
}

Rect LayoutNodeData::getRect(const char* key, const Rect& fallback) const {
  float n[4];
  return readNumbers(key, n, 4) ? Rect(n[0], n[1], n[2], n[3]) : fallback;
}

namespace {
// Clamping comes first because converting an out-of-range float to a byte is undefined; 300 gives
// 255, and 127.9 drops to 127.
GLubyte toByte(float f) { return static_cast<GLubyte>(std::clamp(f, 0.0f, 255.0f)); }
}  // namespace

Color3B LayoutNodeData::getColor3B(const char* key, const Color3B& fallback) const {
  float n[3];
  return readNumbers(key, n, 3) ? Color3B(toByte(n[0]), toByte(n[1]), toByte(n[2])) : fallback;
}

Color4B LayoutNodeData::getColor4B(const char* key, const Color4B& fallback) const {
  // Alpha starts opaque for three-number colours. A failed four-number read can't have changed it,
  // since the fourth element is written last, so the second read still finds 255.
  float n[4] = {0, 0, 0, 255};
  if (readNumbers(key, n, 4) || readNumbers(key, n, 3)) {
    return Color4B(toByte(n[0]), toByte(n[1]), toByte(n[2]), toByte(n[3]));
  }
  return fallback;
}

LayoutNodeData LayoutNodeData::child(const char* key) const { return LayoutNodeData(member(key)); }

const rapidjson::Value* LayoutNodeData::children() const {
  const rapidjson::Value* v = member("children");
  return v && v->IsArray() ? v : nullptr;
}

}  // namespace engine
