/*
 * Moves the field's layer linearly from the height it has when the process starts to a height
 * looked up at construction. The static getLocation() is a separate step for callers: it turns an
 * actor and its targets into a location, which the constructor then maps to a y through
 * getTargetPositionY(). With no field or layer nothing moves, but the process still runs its time
 * and succeeds.
 */
#include "Duel/Process/ScrollBattleFieldProcess.h"

#include <algorithm>
#include <cstdlib>

#include "Duel/Element/DuelBackground.h"
#include "Engine/Layer.h"

namespace {

// Rows of the board from the bottom: home rows 2, 1, 0 are lines 1, 2, 3; away rows 0, 1, 2 are 3, 4, 5.
int lineOf(const DuelSlot& slot) { return slot.first == DUEL_SIDE_HOME ? 3 - slot.second / 3 : 3 + slot.second / 3; }

// The location that keeps the actor's line low on the screen, its targets above it.
int showAbove(int a) {
  if (a == 1 || a == 2) return 3;
  if (a == 3) return 2;
  if (a == 4) return 1;
  return 0;
}

// The location that keeps the actor's line high on the screen, its targets below it.
int showBelow(int a) {
  if (a == 6) return 0;
  if (a == 5) return 1;
  if (a == 4) return 2;
  return 3;
}

}  // namespace

ScrollBattleFieldProcess::ScrollBattleFieldProcess(DuelBackground* field, ScrollLocation location, float duration)
    : field_(field), targetY_(getTargetPositionY(location)), duration_(duration) {}

// The more negative the y, the lower the layer sits and the higher the part of the field in view.
// UPPER and LOWER each stop 105.6 short of their end, and the middle is half of -704.
float ScrollBattleFieldProcess::getTargetPositionY(ScrollLocation location) {
  switch (location) {
    case LOCATION_TOP:
      return -704.0f;
    case LOCATION_UPPER:
      return -598.4f;
    case LOCATION_LOWER:
      return -105.6f;
    case LOCATION_BOTTOM:
      return 0.0f;
    default:
      return -352.0f;
  }
}

ScrollBattleFieldProcess::ScrollLocation ScrollBattleFieldProcess::getLocation(const DuelSlot& actor,
                                                                               const std::vector<DuelSlot>& targets) {
  const int a = lineOf(actor);
  int lo = a;
  int hi = a;
  for (const DuelSlot& target : targets) {
    lo = std::min(lo, lineOf(target));
    hi = std::max(hi, lineOf(target));
  }
  const int d = hi - lo;
  // Strictly greater, so targets equally far on both sides count as above.
  const bool fartherBelow = std::abs(lo - a) > std::abs(hi - a);
  int location;
  if (d == 0) {
    if (actor.first == DUEL_SIDE_HOME) {
      location = (a == 1 || a == 2) ? 3 : 2;
    } else {
      location = a == 6 ? 0 : a == 5 ? 1 : 2;
    }
  } else if (d == 1) {
    // With d at 1 the actor is on one of the two lines, so being the lowest means the other line
    // is above it.
    location = lo == a ? showAbove(a) : showBelow(a);
  } else if (d == 2) {
    location = fartherBelow ? showBelow(a) : showAbove(a);
  } else if (d == 3) {
    location = lo == 1 ? 3 : lo == 2 ? 2 : 1;
  } else if (fartherBelow) {
    location = a == 6 ? 1 : 2;
  } else {
    location = a == 1 ? 3 : 2;
  }
  return static_cast<ScrollLocation>(location);
}

void ScrollBattleFieldProcess::onInit() {
  Process::onInit();
  // Read here and not in the constructor, so the scroll begins at whatever height the layer has by
  // then.
  if (engine::Node* layer = fieldLayer()) startY_ = layer->getPositionY();
}

void ScrollBattleFieldProcess::onUpdate(float dt) {
  if (elapsed_ < duration_) {
    const float t = elapsed_ / duration_;
    if (engine::Node* layer = fieldLayer()) layer->setPositionY(startY_ + t * (targetY_ - startY_));
    elapsed_ += dt;
    return;
  }
  // Sets the exact target, because the last interpolated step falls short of it.
  if (engine::Node* layer = fieldLayer()) layer->setPositionY(targetY_);
  succeed();
}

void ScrollBattleFieldProcess::onSuccess() {
  if (callback_) callback_();
}

engine::Node* ScrollBattleFieldProcess::fieldLayer() const { return field_ ? field_->getLayer() : nullptr; }
