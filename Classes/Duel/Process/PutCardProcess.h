#pragma once

#include "Core/FastDelegate.h"
#include "Core/Process.h"
#include "Engine/Geometry.h"

class InDuelCard;

// A card comes down onto its slot: it starts enlarged, off to the side and below (above for the
// away side), and lands where it stood when the process was made, at its normal size.
class PutCardProcess : public Process {
 public:
  static const char* const SE_PUT;
  static constexpr float START_SCALE = 1.5f;

  PutCardProcess(InDuelCard* card, float duration);

  void setCallback(const FastDelegate0<void>& callback) { callback_ = callback; }
  void onInit() override;
  void onUpdate(float dt) override;
  void onSuccess() override;

 private:
  InDuelCard* card_;  // not owned
  engine::Vec2 slot_;
  float duration_;
  float elapsed_ = 0;
  FastDelegate0<void> callback_;
};
