/*
 * Turns an item into its icon path and shows that cached frame on this node.
 */
#include "Widget/Kit/ItemIconNode.h"

#include "GameData/ItemData.h"
#include "Widget/Kit/SpriteFrameUtil.h"

void ItemIconNode::setIconPath(const std::string& path) { showCachedSpriteFrame(this, path); }

void ItemIconNode::setItemData(const ItemData& item) { setIconPath(item.getIconPath()); }
