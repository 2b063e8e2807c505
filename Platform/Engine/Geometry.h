/*
 * Plain float value types for points, sizes, rectangles and affine transforms, which the node tree
 * uses for layout and hit tests. Rect is built from a Vec2 origin and a Size, and AffineTransform
 * maps points directly and rectangles through their corners. Operators return new values, while
 * the setters and compound assignments change the object in place.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

  void set(float xx, float yy) {
    x = xx;
    y = yy;
  }
  Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
  Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
  Vec2 operator-() const { return Vec2(-x, -y); }
  Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
  Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
  Vec2& operator+=(const Vec2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(const Vec2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Exact float comparison without tolerance, so results reached by different arithmetic may
  // differ; equals() behaves the same.
  bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Vec2& o) const { return !(*this == o); }
  float length() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root, which is enough when lengths are only compared with each other.
  float lengthSquared() const { return x * x + y * y; }
  float distance(const Vec2& o) const { return (*this - o).length(); }
  bool equals(const Vec2& o) const { return *this == o; }

  static const Vec2 ZERO;
  static const Vec2 ANCHOR_MIDDLE;
  static const Vec2 ANCHOR_BOTTOM_LEFT;
  static const Vec2 ANCHOR_TOP_LEFT;
  static const Vec2 ANCHOR_BOTTOM_RIGHT;
  static const Vec2 ANCHOR_TOP_RIGHT;
  static const Vec2 ANCHOR_MIDDLE_LEFT;
  static const Vec2 ANCHOR_MIDDLE_RIGHT;
  static const Vec2 ANCHOR_MIDDLE_TOP;
  static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

// Lets the scalar stand on the left as well.
inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

using Point = Vec2;

struct Size {
  float width = 0.0f;
  float height = 0.0f;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}

  void setSize(float w, float h) {
    width = w;
    height = h;
  }
  Size operator*(float s) const { return Size(width * s, height * s); }
  Size operator/(float s) const { return Size(width / s, height / s); }
  Size operator+(const Size& o) const { return Size(width + o.width, height + o.height); }
  Size operator-(const Size& o) const { return Size(width - o.width, height - o.height); }
  bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  bool operator!=(const Size& o) const { return !(*this == o); }
  bool equals(const Size& o) const { return *this == o; }

  static const Size ZERO;
};

// Width and height are expected to be non-negative: nothing normalises them, and a negative size
// would put the maximum edge below the minimum.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

  void setRect(float x, float y, float w, float h) {
    origin.set(x, y);
    size.setSize(w, h);
  }
  float getMinX() const { return origin.x; }
  float getMidX() const { return origin.x + size.width / 2.0f; }
  float getMaxX() const { return origin.x + size.width; }
  float getMinY() const { return origin.y; }
  float getMidY() const { return origin.y + size.height / 2.0f; }
  float getMaxY() const { return origin.y + size.height; }
  // All four edges count as inside: a rectangle from 0 to 10 contains x = 10, so two rectangles
  // sharing an edge both contain a point on it.
  bool containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  // True unless one rectangle lies wholly beside, above or below the other; rectangles that merely
  // touch at an edge or corner intersect.
  bool intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
  }
  // Smallest rectangle holding both.
  Rect unionWithRect(const Rect& r) const;
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
  bool operator!=(const Rect& o) const { return !(*this == o); }
  bool equals(const Rect& o) const { return *this == o; }

  static const Rect ZERO;
};

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  // The defaults form the identity, so a default-constructed transform leaves points where they
  // are.
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;

  // With a = d = 2, b = c = 0, tx = 10 and ty = 0, the point (3, 4) becomes (16, 8).
  Vec2 apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
  // this applied after `inner`.
  AffineTransform operator*(const AffineTransform& inner) const;
  // A transform with a zero determinant has no inverse and yields IDENTITY, so callers get no
  // error signal.
  AffineTransform inverse() const;
  Rect apply(const Rect& r) const;

  static const AffineTransform IDENTITY;
};

}  // namespace engine
