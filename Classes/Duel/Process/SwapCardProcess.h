#pragma once

#include "Core/Process.h"
#include "Engine/Geometry.h"

class InDuelCharacterCard;

// Two cards change places, each on half a circle counter-clockwise around their midpoint, raised
// above the other cards while they travel.
class SwapCardProcess : public Process {
 public:
  static constexpr int RAISE_Z_ORDER = 100;

  SwapCardProcess(InDuelCharacterCard* first, InDuelCharacterCard* second, float duration);

  void onInit() override;
  void onUpdate(float dt) override;
  void onSuccess() override;

 private:
  InDuelCharacterCard* first_;  // not owned
  InDuelCharacterCard* second_;
  engine::Vec2 p1_;
  engine::Vec2 p2_;
  float duration_;
  float elapsed_ = 0;
  bool raised_ = false;
};
