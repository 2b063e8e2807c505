#pragma once

#include <vector>

#include "Core/FastDelegate.h"
#include "Core/Process.h"
#include "Duel/DuelSide.h"

class DuelBackground;
namespace engine {
class Node;
}

// Scrolls the duel field's layer vertically to one of five resting heights.
class ScrollBattleFieldProcess : public Process {
 public:
  // Which part of the field is shown, from its top (the away back row) to its bottom.
  enum ScrollLocation : int {
    LOCATION_TOP = 0,
    LOCATION_UPPER = 1,
    LOCATION_MIDDLE = 2,  // the field's resting height
    LOCATION_LOWER = 3,
    LOCATION_BOTTOM = 4,
  };

  // Scrolls the field's layer (a null field scrolls nothing).
  ScrollBattleFieldProcess(DuelBackground* field, ScrollLocation location, float duration);

  // The layer's y for a location; the resting height for any value outside the five.
  static float getTargetPositionY(ScrollLocation location);
  // The location that shows the acting slot together with its targets.
  static ScrollLocation getLocation(const DuelSlot& actor, const std::vector<DuelSlot>& targets);

  void setCallback(const FastDelegate0<void>& callback) { callback_ = callback; }
  void onInit() override;
  void onUpdate(float dt) override;
  void onSuccess() override;

 private:
  engine::Node* fieldLayer() const;

  DuelBackground* field_;  // not owned
  float startY_ = 0;
  float targetY_;
  float duration_;
  float elapsed_ = 0;
  FastDelegate0<void> callback_;
};
