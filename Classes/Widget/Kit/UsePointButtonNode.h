#pragma once

#include "Widget/Kit/BaseButtonNode.h"

// A button with a price in points ("1,200").
class UsePointButtonNode : public BaseButtonNode {
 public:
  CREATE_FUNC(UsePointButtonNode);

  void setPoint(int point);

 protected:
  UsePointButtonNode() = default;
};
