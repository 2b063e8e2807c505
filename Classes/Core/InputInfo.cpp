/*
 * Copies a touch history into a snapshot and measures movement against its newest entry.
 */
#include "Core/InputInfo.h"

InputInfo::InputInfo(const bool (&touch)[HISTORY_SIZE], const engine::Vec2 (&position)[HISTORY_SIZE]) {
  for (int i = 0; i < HISTORY_SIZE; ++i) {
    touch_[i] = touch[i];
    position_[i] = position[i];
  }
}

engine::Vec2 InputInfo::getDeltaPosition(int n) const {
  int k = n;
  if (n <= 1) k = 0;
  if (n >= HISTORY_SIZE) k = HISTORY_SIZE - 1;
  // Points from now back to then: a finger that went from x 10 to x 30 gives -20.
  return position_[k] - position_[0];
}
