#pragma once

#include <string>

#include "GameData/GameDataType.h"
#include "Widget/Kit/BaseWidgetNode.h"

// A card's rarity mark in "Sprite".
class CardRarityIconNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(CardRarityIconNode);

  void setRarity(Rarity rarity);
  // "images/parts/icon/icon_rarity_<suffix>.png"; an unknown rarity has an empty suffix.
  static std::string getFrameName(Rarity rarity);

 protected:
  CardRarityIconNode() = default;
};
