#pragma once

#include <string>

#include "Widget/Kit/BaseWidgetNode.h"

class ItemData;

// An item's icon in "Sprite", picked from the sprite-frame cache by the icon path.
class ItemIconNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(ItemIconNode);

  // A frame missing from the cache keeps the picture.
  void setIconPath(const std::string& path);
  void setItemData(const ItemData& item);

 protected:
  ItemIconNode() = default;
};
