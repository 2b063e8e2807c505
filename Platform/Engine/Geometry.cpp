/*
 * Holds the shared geometry constants and the longer rectangle and transform calculations.
 * Composing, inverting and mapping rectangles all use the same six affine coefficients.
 */
#include "Engine/Geometry.h"

#include <algorithm>

namespace engine {

// These are constant-initialised through constexpr constructors, so other statics can use them
// during start-up.
const Vec2 Vec2::ZERO(0, 0);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0, 0);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0, 1);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1, 0);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1, 1);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0);
const Size Size::ZERO(0, 0);
const Rect Rect::ZERO(0, 0, 0, 0);
const AffineTransform AffineTransform::IDENTITY{};

Rect Rect::unionWithRect(const Rect& r) const {
  float minX = std::min(getMinX(), r.getMinX());
  float minY = std::min(getMinY(), r.getMinY());
  float maxX = std::max(getMaxX(), r.getMaxX());
  float maxY = std::max(getMaxY(), r.getMaxY());
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Column-wise product that applies n first: a scale of 2 times a translation of 5 gives tx = 10.
AffineTransform AffineTransform::operator*(const AffineTransform& n) const {
  AffineTransform r;
  r.a = a * n.a + c * n.b;
  r.b = b * n.a + d * n.b;
  r.c = a * n.c + c * n.d;
  r.d = b * n.c + d * n.d;
  r.tx = a * n.tx + c * n.ty + tx;
  r.ty = b * n.tx + d * n.ty + ty;
  return r;
}

// With a = d = 2 and tx = 10, det is 4 and the result has a = 0.5 and tx = -5, which undoes x' =
// 2x + 10.
AffineTransform AffineTransform::inverse() const {
  float det = a * d - b * c;
  if (det == 0.0f) return IDENTITY;  // degenerate (scale 0): nothing sensible to map back to
  float inv = 1.0f / det;
  AffineTransform r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = (c * ty - d * tx) * inv;
  r.ty = (b * tx - a * ty) * inv;
  return r;
}

// Maps all four corners, since rotation can make any of them the extreme, and returns the upright
// box around them.
Rect AffineTransform::apply(const Rect& r) const {
  Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
               apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
