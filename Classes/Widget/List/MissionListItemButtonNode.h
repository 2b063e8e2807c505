#pragma once

#include <string>

#include "Widget/List/ListItemButtonNode.h"
#include "Widget/List/ListItemEnums.h"

class ItemData;

// A mission row with its progress and prize; it only shows data.
class MissionListItemButtonNode : public ListItemButtonNode {
 public:
  CREATE_FUNC(MissionListItemButtonNode);

  void onLoaded() override;
  void setPrizeIcon(const ItemData& item);
  void setPrizeIconPath(const std::string& path);
  void setIconInfo(IconInfoClear info);
  void setMissionName(const std::string& name);
  void setRate(int progress, int goal);
  void setPrizeCount(int count);

 protected:
  MissionListItemButtonNode() = default;
};
