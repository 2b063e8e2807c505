#pragma once

#include "Widget/Kit/BaseButtonNode.h"

// A button of a tab group: the current tab is dim and cannot be touched.
class TabButtonNode : public BaseButtonNode {
 public:
  CREATE_FUNC(TabButtonNode);

  void onLoaded() override;
  void onEnded() override;
  void on();
  void off();

 protected:
  TabButtonNode() = default;
};
