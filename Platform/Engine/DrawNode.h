#pragma once

#include <vector>

#include "Engine/Node.h"

namespace engine {

// Vector shapes. Headless, the shapes are only recorded, so the game's drawing can be checked.
class DrawNode : public Node {
 public:
  enum class Shape { DOT, LINE, RECT, SOLID_RECT, POLYGON, CIRCLE };
  struct Primitive {
    Shape shape;
    std::vector<Vec2> points;
    Color4F fillColor;
    Color4F borderColor;
    float size = 0.0f;  // dot or circle radius, line or border width
    bool filled = false;
  };

  static DrawNode* create();

  void drawDot(const Vec2& position, float radius, const Color4F& color);
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void drawSolidPolygon(const Vec2* vertices, int count, const Color4F& color);
  void drawCircle(const Vec2& center, float radius, bool filled, const Color4F& color);
  void clear() { primitives_.clear(); }

  const std::vector<Primitive>& getPrimitives() const { return primitives_; }

 protected:
  DrawNode() = default;

 private:
  std::vector<Primitive> primitives_;
};

}  // namespace engine
