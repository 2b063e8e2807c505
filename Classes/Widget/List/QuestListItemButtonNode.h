#pragma once

#include "Widget/List/BattleListItemButtonNode.h"
#include "Widget/List/ListItemEnums.h"

// A quest row with its new and cleared marks.
class QuestListItemButtonNode : public BattleListItemButtonNode {
 public:
  CREATE_FUNC(QuestListItemButtonNode);

  void setVisibleNewIcon(bool visible);
  void setIconInfo(IconInfoClear info);

 protected:
  QuestListItemButtonNode() = default;
};
