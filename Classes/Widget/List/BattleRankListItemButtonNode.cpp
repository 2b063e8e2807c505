/*
 * Shows the time left, worded with the rank battle texts.
 */
#include "Widget/List/BattleRankListItemButtonNode.h"

#include "Widget/Text/RestTimeText.h"

void BattleRankListItemButtonNode::setRestDate(const std::string& date) {
  showRestDate(date, &RestTimeText::RANK_BATTLE);
}
