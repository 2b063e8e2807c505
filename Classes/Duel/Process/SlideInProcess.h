#pragma once

#include "Core/FastDelegate.h"
#include "Core/Process.h"
#include "Engine/Geometry.h"

namespace engine {
class Node;
}

// Slides a node from a position to where it stood when the process was made, and shows it there.
class SlideInProcess : public Process {
 public:
  SlideInProcess(engine::Node* node, const engine::Vec2& from, float duration);

  void setCallback(const FastDelegate0<void>& callback) { callback_ = callback; }
  void onInit() override;
  void onUpdate(float dt) override;
  void onSuccess() override;

 private:
  engine::Node* node_;  // not owned
  engine::Vec2 from_;
  engine::Vec2 to_;
  float duration_;
  float elapsed_ = 0;
  FastDelegate0<void> callback_;
};
