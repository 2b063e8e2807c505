/*
 * Normalises the slot pair so that links compare equal whichever end is named first: (4, 1) and
 * (1, 4) both store 1 and 4, and an index of 9 becomes 8.
 */
#include "Duel/LinkPosition.h"

#include <algorithm>

namespace {
int clampSlot(int index) { return std::clamp(index, 0, 8); }
}  // namespace

LinkPosition::LinkPosition(DuelSide side, int a, int b)
    : side_(side), lower_(clampSlot(std::min(a, b))), upper_(clampSlot(std::max(a, b))) {}

bool LinkPosition::equals(const LinkPosition* other) const {
  return other != nullptr && side_ == other->side_ && lower_ == other->lower_ && upper_ == other->upper_;
}
