#pragma once

#include <initializer_list>
#include <string>

#include "GameData/GameDataType.h"

namespace engine {
class Node;
}
class CardData;
class ListItemButtonNode;

// What the character and Varke card rows share.
namespace CardListItemUtil {

// The rarity frame of a row: the special rarities show as normal ones.
int getRarityNumber(Rarity rarity);
// Hides every named part under the row's button.
void hideParts(ListItemButtonNode* row, std::initializer_list<const char*> names);
// The number in frame/number, and the frame shown; nothing for a negative value.
void showNumberFrame(ListItemButtonNode* row, const char* frame, const char* number, int value);
void showRarity(ListItemButtonNode* row, const CardData& card);
void showLockIcon(ListItemButtonNode* row, const CardData& card);
void showCardCount(ListItemButtonNode* row, const CardData& card);
void showCost(ListItemButtonNode* row, const CardData& card);

}  // namespace CardListItemUtil
