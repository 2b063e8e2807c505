#pragma once

#include "Engine/Geometry.h"
#include "Widget/Kit/BaseWidgetNode.h"

// The badge with a count on buttons and the footer; its frame widens with the number.
class NewNumberNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(NewNumberNode);

  static const engine::Size DEFAULT_FRAME_SIZE;

  // Hidden at 0 or less.
  void setNumber(int number);

 protected:
  NewNumberNode() = default;
};
