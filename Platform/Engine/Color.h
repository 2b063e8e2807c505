/*
 * Three plain colour values, two with byte channels from 0 to 255 and one with float channels
 * where 1.0 is full strength. Conversions between them that lose or rescale channels are explicit,
 * so they cannot happen unnoticed in a call.
 */
#pragma once

#include <cstdint>

namespace engine {

using GLubyte = uint8_t;

struct Color4B;
struct Color4F;

struct Color3B {
  GLubyte r = 0, g = 0, b = 0;

  constexpr Color3B() = default;
  constexpr Color3B(GLubyte rr, GLubyte gg, GLubyte bb) : r(rr), g(gg), b(bb) {}
  explicit Color3B(const Color4B& c);

  bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Color3B& o) const { return !(*this == o); }

  static const Color3B WHITE;
  static const Color3B BLACK;
  static const Color3B GRAY;
  static const Color3B RED;
  static const Color3B GREEN;
  static const Color3B BLUE;
  static const Color3B YELLOW;
};

struct Color4B {
  // Alpha defaults to 0, so a default-constructed colour is fully transparent, unlike BLACK.
  GLubyte r = 0, g = 0, b = 0, a = 0;

  constexpr Color4B() = default;
  constexpr Color4B(GLubyte rr, GLubyte gg, GLubyte bb, GLubyte aa) : r(rr), g(gg), b(bb), a(aa) {}
  constexpr Color4B(const Color3B& c, GLubyte aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
  explicit Color4B(const Color4F& c);

  bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Color4B& o) const { return !(*this == o); }

  static const Color4B WHITE;
  static const Color4B BLACK;
};

struct Color4F {
  float r = 0, g = 0, b = 0, a = 0;

  constexpr Color4F() = default;
  constexpr Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
  // Maps 0..255 onto 0..1. Going back through Color4B rounds to the same byte: 128 becomes about
  // 0.502 and then 128 again.
  explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

  // Exact float comparison, so channels that differ only by rounding count as different.
  bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Color4F& o) const { return !(*this == o); }

  static const Color4F WHITE;
  static const Color4F BLACK;
};

}  // namespace engine
