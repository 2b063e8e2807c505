#pragma once

#include "Engine/Geometry.h"

// One frame's copy of the root layer's touch history: entry 0 is this frame, entry k the state k
// snapshots ago. Positions are in design units.
class InputInfo {
 public:
  static constexpr int HISTORY_SIZE = 16;

  InputInfo(const bool (&touch)[HISTORY_SIZE], const engine::Vec2 (&position)[HISTORY_SIZE]);

  bool isTouch() const { return touch_[0]; }
  bool isTouchBegin() const { return touch_[0] && !touch_[1]; }
  bool isTouchEnd() const { return !touch_[0] && touch_[1]; }
  const engine::Vec2& getPosition() const { return position_[0]; }
  // Position n snapshots ago minus the current one; n of 1 or less gives (0, 0), above 15 counts as 15.
  engine::Vec2 getDeltaPosition(int n) const;

 private:
  bool touch_[HISTORY_SIZE];
  engine::Vec2 position_[HISTORY_SIZE];
};
