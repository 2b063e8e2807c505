/*
 * Appends one record per draw call to primitives_, in call order, without rendering anything here.
 * The size field means a radius for dots and circles and a line width for the other shapes.
 */
#include "Engine/DrawNode.h"

namespace engine {

DrawNode* DrawNode::create() {
  auto* node = new DrawNode();
  node->init();
  node->autorelease();
  return node;
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
  primitives_.push_back(Primitive{Shape::DOT, {position}, color, color, radius, true});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
  // A default Color4F has alpha 0, so outlines carry a transparent fill.
  primitives_.push_back(Primitive{Shape::LINE, {from, to}, Color4F(), color, 1.0f, false});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  primitives_.push_back(Primitive{Shape::RECT, {origin, destination}, Color4F(), color, 1.0f, false});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  primitives_.push_back(Primitive{Shape::SOLID_RECT, {origin, destination}, color, color, 0.0f, true});
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
  if (!vertices || count <= 0) return;
  // The vertices are copied, so the caller's array may go away afterwards. Whether the polygon
  // counts as filled follows from the fill's alpha, so drawSolidPolygon with alpha 0 is recorded
  // as unfilled.
  primitives_.push_back(Primitive{Shape::POLYGON, std::vector<Vec2>(vertices, vertices + count), fillColor, borderColor,
                                  borderWidth, fillColor.a > 0.0f});
}

void DrawNode::drawSolidPolygon(const Vec2* vertices, int count, const Color4F& color) {
  drawPolygon(vertices, count, color, 0.0f, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, bool filled, const Color4F& color) {
  primitives_.push_back(Primitive{Shape::CIRCLE, {center}, filled ? color : Color4F(), color, radius, filled});
}

}  // namespace engine
