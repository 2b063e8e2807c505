/*
 * Writes an item's name and icon into the named children of the node.
 */
#include "Widget/Card/ItemBaseInfoNode.h"

#include "GameData/ItemData.h"
#include "Widget/Kit/ItemIconNode.h"
#include "Widget/Text/LabelUtil.h"

void ItemBaseInfoNode::setItemName(const std::string& name) { setLabelString(getChildByName("NameText"), name); }

void ItemBaseInfoNode::setItemIconPath(const std::string& path) {
  // A child that is missing or of another type leaves the icon unset without an error.
  if (auto* icon = dynamic_cast<ItemIconNode*>(getChildByName("IconWidget"))) icon->setIconPath(path);
}

// Both parts are replaced together, so a reused node keeps nothing of the previous item.
void ItemBaseInfoNode::setItemData(const ItemData& item) {
  setItemName(item.getName());
  setItemIconPath(item.getIconPath());
}
