#pragma once

#include <string>

#include "GameData/CardData.h"
#include "GameData/GameDataType.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class BaseSerialNode;

// The small marks drawn on a card (link, order, status, attack area, level, rarity, range, cost and
// skill level) and the card picture sprite. Every node returned is new and autoreleased, placed in
// the coordinates of the card node that receives it. A mark whose sprite frame or layout is missing
// gives null (logged), so callers add only what they got.
class CardUtil {
 public:
  // links: 8 up, 4 right, 1 left, 2 down; colours: 4 red, 2 green, 1 blue.
  static std::string createLinkIconFileName(unsigned links, unsigned colours);
  static engine::Sprite* createLinkIcon(unsigned links, unsigned colours);

  // Order 1 to 9.
  static engine::Sprite* createOrderIcon(int order);
  // The pointing finger, looping.
  static engine::Node* createBlankOrderIcon();

  // "" for a value without an icon.
  static std::string createStatusIconFileName(int type);
  static engine::Sprite* createStatusIconForInDuelCard(int type);
  // count: icons of this kind already shown; each further one sits 48 points to the left.
  static engine::Sprite* createStatusIconForCardDetail(int type, int count);

  static std::string createAttackAreaIconFileName(int area);
  static engine::Sprite* createAttackAreaIconForInDuelCard(int area);
  static engine::Sprite* createAttackAreaIconForCardDetail(int area, int count);

  static BaseSerialNode* createLevelIcon(int level);
  static BaseSerialNode* createRarityIcon(Rarity rarity);
  static BaseSerialNode* createRarityIconForVarke(Rarity rarity);
  static BaseSerialNode* createRangeIcon(AttackRange range);
  static BaseSerialNode* createRangeIconForDuel(AttackRange range);

  static engine::Sprite* createCostIcon(int cost);
  static engine::Sprite* createCostIconForVarke(int cost);
  static engine::Sprite* createSkillLevelIcon(int level);

  // The card's picture of that type; a picture not on the device gives the blank of the card's kind
  // and queues the card's download. Null for a null card.
  static engine::Sprite* createCardImage(const CardData* card, CardData::ResourceType type);

  static const char* const BLANK_CHARA_FRAME;
  static const char* const BLANK_VARKE_FRAME;
  static const char* const BLANK_SHEET;
  static const char* const BLANK_ZOOM_FILE;
  static const char* const BLANK_ZOOM_WIDE_FILE;
  static const char* const BLANK_ORDER_CSB_FILE_PATH;
  static const char* const LEVEL_CSB_FILE_PATH;
  static const char* const RARITY_CSB_FILE_PATH;
  static const char* const RANGE_CSB_FILE_PATH;
  static const char* const NUMBER_FONT_FILE;
};
