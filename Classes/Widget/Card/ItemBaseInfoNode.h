/*
 * Declares the node that shows one item, filled either from an ItemData or piece by piece with a
 * name and an icon path.
 */
#pragma once

#include <string>

#include "Widget/Kit/BaseWidgetNode.h"

class ItemData;

// An item's name and icon.
class ItemBaseInfoNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(ItemBaseInfoNode);

  void setItemName(const std::string& name);
  void setItemIconPath(const std::string& path);
  void setItemData(const ItemData& item);

 protected:
  ItemBaseInfoNode() = default;
};
