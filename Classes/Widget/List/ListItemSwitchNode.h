#pragma once

#include "Widget/Kit/BaseSwitchNode.h"

// A switch used as a row of a scrolling list: touches also reach the list, and a drag leaves the
// switch as it was.
class ListItemSwitchNode : public BaseSwitchNode {
 public:
  CREATE_FUNC(ListItemSwitchNode);

  static constexpr float DRAG_LIMIT = 20.0f;

  void onLoaded() override;
  void setTouchEnabled(bool enabled) override;
  void onEnded() override;

 protected:
  ListItemSwitchNode() = default;
};
