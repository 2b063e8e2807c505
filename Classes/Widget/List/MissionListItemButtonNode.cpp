/*
 * Fills a mission's row with its name, progress, cleared mark and prize by passing each value to a
 * named part. The row turns its own button off on load, so it never acts as a click target.
 */
#include "Widget/List/MissionListItemButtonNode.h"

#include "GameData/ItemData.h"
#include "Widget/Kit/ItemIconNode.h"

void MissionListItemButtonNode::onLoaded() {
  ListItemButtonNode::onLoaded();
  disableTouch();
}

void MissionListItemButtonNode::setPrizeIcon(const ItemData& item) {
  if (auto* icon = dynamic_cast<ItemIconNode*>(getButtonPart("IconWidget"))) icon->setItemData(item);
}

void MissionListItemButtonNode::setPrizeIconPath(const std::string& path) {
  // This is the same part setPrizeIcon() fills, here from a path instead of item data.
  if (auto* icon = dynamic_cast<ItemIconNode*>(getButtonPart("IconWidget"))) icon->setIconPath(path);
}

void MissionListItemButtonNode::setIconInfo(IconInfoClear info) { setPartSerial("IconSerial", info); }

void MissionListItemButtonNode::setMissionName(const std::string& name) { setPartText("NameText", name); }

void MissionListItemButtonNode::setRate(int progress, int goal) {
  // Progress 3 with goal 10 reads "3/10"; progress is not capped, so 12 would read "12/10".
  setPartText("RateText", std::to_string(progress) + "/" + std::to_string(goal));
}

void MissionListItemButtonNode::setPrizeCount(int count) { setPartText("ItemCountText", std::to_string(count)); }
