/*
 * Adds a mode name to the common list row; the rank and event duel rows extend it.
 */
#pragma once

#include <string>

#include "Widget/List/ListItemButtonNode.h"

// A duel mode row.
class BattleListItemButtonNode : public ListItemButtonNode {
 public:
  CREATE_FUNC(BattleListItemButtonNode);

  void setModeName(const std::string& name);

 protected:
  BattleListItemButtonNode() = default;
};
