#pragma once

#include <string>

#include "Widget/List/BattleListItemButtonNode.h"

// The rank duel row with the time left in the season.
class BattleRankListItemButtonNode : public BattleListItemButtonNode {
 public:
  CREATE_FUNC(BattleRankListItemButtonNode);

  // An empty date, or one a year away, shows no time left.
  void setRestDate(const std::string& date);

 protected:
  BattleRankListItemButtonNode() = default;
};
