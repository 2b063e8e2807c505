/*
 * Fills the optional parts of a card list row, each looked up by name under the row's button. A
 * part the row's layout lacks is skipped, so rows with different layouts can share these calls.
 * Count and cost both go through showNumberFrame, which turns a frame on but does not turn it off;
 * hideParts does that.
 */
#include "Widget/Card/CardListItemUtil.h"

#include "GameData/CardData.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Text/LabelUtil.h"
#include "Widget/List/ListItemButtonNode.h"

namespace CardListItemUtil {

// Promotion gives 2 and special gives 4, while a rarity not listed keeps its own enum value.
int getRarityNumber(Rarity rarity) {
  switch (rarity) {
    case RARITY_DIGITAL:
      return 1;
    case RARITY_PROMOTION:
      return 2;
    case RARITY_SPECIAL:
      return 4;
    default:
      return rarity;
  }
}

void hideParts(ListItemButtonNode* row, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (engine::Node* part = row->getButtonPart(name)) part->setVisible(false);
  }
}

void showNumberFrame(ListItemButtonNode* row, const char* frame, const char* number, int value) {
  // Zero is still shown; a negative value leaves the frame's visibility and number as they were.
  if (value < 0) return;
  engine::Node* frameNode = row->getButtonPart(frame);
  if (!frameNode) return;
  engine::Node* numberNode = frameNode->getChildByName(number);
  // The number may be a serial node or a plain label, depending on the layout.
  if (auto* serial = dynamic_cast<BaseSerialNode*>(numberNode)) {
    serial->setNumber(value);
  } else {
    setLabelString(numberNode, std::to_string(value));
  }
  frameNode->setVisible(true);
}

void showRarity(ListItemButtonNode* row, const CardData& card) {
  auto* serial = dynamic_cast<BaseSerialNode*>(row->getButtonPart("SerialRarity"));
  if (!serial) return;
  serial->setNumber(getRarityNumber(card.getRarity()));
  serial->setVisible(true);
}

void showLockIcon(ListItemButtonNode* row, const CardData& card) {
  if (engine::Node* icon = row->getButtonPart("LockIcon")) icon->setVisible(card.isLock());
}

void showCardCount(ListItemButtonNode* row, const CardData& card) {
  showNumberFrame(row, "CountFrame", "CountNumber", card.getHoldCount());
}

void showCost(ListItemButtonNode* row, const CardData& card) {
  showNumberFrame(row, "CostFrame", "CostNumber", card.getCost());
}

}  // namespace CardListItemUtil
