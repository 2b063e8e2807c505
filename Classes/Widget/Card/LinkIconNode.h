#pragma once

#include "Widget/Kit/BaseWidgetNode.h"

// A card's link directions and colours as one icon in "Sprite".
class LinkIconNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(LinkIconNode);

  // Colours first, as the card panels pass them; the frame is the one CardUtil::createLinkIcon(links,
  // colours) shows. A frame missing from the cache keeps the picture.
  void setLink(unsigned colours, unsigned links);

 protected:
  LinkIconNode() = default;
};
