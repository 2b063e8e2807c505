#pragma once

#include <string>

#include "Widget/List/BattleListItemButtonNode.h"

// An event duel row: its period mark and the time left in the entry or battle period.
class EventListItemButtonNode : public BattleListItemButtonNode {
 public:
  enum IconType : int {
    ICON_TYPE_ENTRY = 0,
    ICON_TYPE_1 = 1,
    ICON_TYPE_2 = 2,
    ICON_TYPE_BATTLE = 3,
    ICON_TYPE_NONE = 4,
  };

  CREATE_FUNC(EventListItemButtonNode);

  void setIconType(int type);
  void setRestDate(const std::string& date);
  int getIconType() const { return m_iconType; }

 protected:
  EventListItemButtonNode() = default;

 private:
  void updateRestDate();

  int m_iconType = ICON_TYPE_NONE;
  std::string m_restDate;
};
