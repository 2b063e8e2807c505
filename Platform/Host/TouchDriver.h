#pragma once

#include <cstdint>

#include "Engine/Geometry.h"

namespace engine {

class GLView;

// Feeds fingers to a GL view exactly as the device does, by pointer id and frame pixel position
// (origin top-left). Without a view given it uses the director's view at each call.
class TouchDriver {
 public:
  explicit TouchDriver(GLView* view = nullptr) : view_(view) {}

  void down(intptr_t id, float x, float y);
  void move(intptr_t id, float x, float y);
  void up(intptr_t id, float x, float y);
  void cancel(intptr_t id, float x, float y);
  void tap(float x, float y, intptr_t id = 1);

  // Frame pixel position of a point in scene coordinates (origin bottom-left, design units).
  Vec2 frameFromScene(const Vec2& scenePoint) const;

 private:
  GLView* view() const;
  GLView* view_;
};

}  // namespace engine
