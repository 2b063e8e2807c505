#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/EngineTest.h"
#include "Engine/Sprite.h"
#include "Render/Renderer.h"
#include "TempDir.h"

// A fresh director and a picture of 200 x 200 scene points to draw into.
class RenderTest : public EngineTest {
 protected:
  static constexpr int SIZE = 200;

  engine::Renderer picture{SIZE, SIZE};

  // A sprite without a picture, shown as a flat rectangle of `color`, with its bottom-left corner at `origin`.
  static engine::Sprite* block(const engine::Rect& rect, const engine::Color4B& color) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setAnchorPoint(engine::Vec2::ZERO);
    sprite->setPosition(rect.origin);
    sprite->setContentSize(rect.size);
    sprite->setFillColor(color);
    return sprite;
  }

  static bool same(const engine::Color4B& a, const engine::Color4B& b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
  }

  // Pixels of the picture for which `test` holds.
  int count(const std::function<bool(int x, int y, const engine::Color4B&)>& test) const {
    int n = 0;
    for (int y = 0; y < picture.getHeight(); ++y) {
      for (int x = 0; x < picture.getWidth(); ++x) {
        if (test(x, y, picture.getPixel(x, y))) ++n;
      }
    }
    return n;
  }

  static bool inside(const engine::Rect& r, int x, int y) {
    return x >= r.getMinX() && x < r.getMaxX() && y >= r.getMinY() && y < r.getMaxY();
  }

  // A PNG of one colour, w x h pixels.
  static void writePng(const std::string& path, int w, int h, const engine::Color4B& color) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
  }
};
