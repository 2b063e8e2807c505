#pragma once

#include "Core/FastDelegate.h"
#include "Core/Process.h"
#include "Engine/Geometry.h"

class InDuelCard;

// Moves a card's sprite in a straight line from where it stood when the process was made.
class MoveCardProcess : public Process {
 public:
  MoveCardProcess(InDuelCard* card, const engine::Vec2& to, float duration);

  void setCallback(const FastDelegate0<void>& callback) { callback_ = callback; }
  void onUpdate(float dt) override;
  void onSuccess() override;

 private:
  InDuelCard* card_;  // not owned
  engine::Vec2 from_;
  engine::Vec2 to_;
  float duration_;
  float elapsed_ = 0;
  FastDelegate0<void> callback_;
};
