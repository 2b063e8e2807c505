#pragma once

#include "Core/FastDelegate.h"
#include "Core/Process.h"
#include "Engine/Geometry.h"

namespace engine {
class Node;
}

// Moves a shown node in a straight line over a duration, then leaves it at a given place, shown or hidden.
class SlideProcess : public Process {
 public:
  void setCallback(const FastDelegate0<void>& callback) { callback_ = callback; }
  void onInit() override;
  void onUpdate(float dt) override;
  void onSuccess() override;

 protected:
  SlideProcess(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to, float duration,
               const engine::Vec2& endPosition, bool endVisible);

 private:
  engine::Node* node_;  // not owned
  engine::Vec2 from_;
  engine::Vec2 to_;
  float duration_;
  engine::Vec2 endPosition_;
  bool endVisible_;
  float elapsed_ = 0;
  FastDelegate0<void> callback_;
};
