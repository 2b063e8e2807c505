#pragma once

#include <string>

#include "Widget/Kit/BaseButtonNode.h"

// A button naming the chosen card pack of a card list.
class SetSettingButtonNode : public BaseButtonNode {
 public:
  CREATE_FUNC(SetSettingButtonNode);

  void setText(const std::string& text);

 protected:
  SetSettingButtonNode() = default;
};
