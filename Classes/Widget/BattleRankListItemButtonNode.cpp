/*
 * Shows the entry's rest date through showRestDate with the RestTimeText::RANK_BATTLE texts.
 */
#include "Widget/BattleRankListItemButtonNode.h"

#include "Widget/RestTimeText.h"

void BattleRankListItemButtonNode::setRestDate(const std::string& date) {
  showRestDate(date, &RestTimeText::RANK_BATTLE);
}
