#pragma once

#include "Widget/BaseButtonNode.h"

// A button used as a row or cell of a scrolling list: touches also reach the list below, and a
// release counts as a click only when the finger hardly moved.
class ListItemButtonNode : public BaseButtonNode {
 public:
  CREATE_FUNC(ListItemButtonNode);

  void onLoaded() override;
  void onEnded() override;

 protected:
  ListItemButtonNode() = default;
};
