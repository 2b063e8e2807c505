#include "Widget/BattleRankListItemButtonNode.h"

#include "Widget/RestTimeText.h"

void BattleRankListItemButtonNode::setRestDate(const std::string& date) {
  std::string text;
  const bool shown = !date.empty() && RestTimeText::make(date, RestTimeText::RANK_BATTLE, text);
  if (shown) setPartText("RestDateText", text);
  setPartVisible("RestDateText", shown);
  setPartVisible("RestDateFrame", shown);
}
