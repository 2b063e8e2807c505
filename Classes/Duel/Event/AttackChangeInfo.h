#pragma once

#include "Duel/DuelSide.h"

// One card's attack raised or lowered by a skill.
struct AttackChangeInfo {
  DuelSide side;
  int index;
  int amount;
  int attack;
};
