#pragma once

#include <memory>
#include <vector>

#include "GameData/CardData.h"

// What the gacha menu hands to the pack opening through the scene registry: the cards of one draw in
// draw order. The opening takes the cards out; cards never taken go with the last copy of the args.
struct PackOpenArgs {
  int packId = -1;
  std::shared_ptr<std::vector<std::unique_ptr<CardData>>> cards;
  bool present = false;
  bool test = false;
};
