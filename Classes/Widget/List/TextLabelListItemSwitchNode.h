#pragma once

#include <string>

#include "Widget/List/ListItemSwitchNode.h"

// A list switch with a name label "CheckBox"/"NameText".
class TextLabelListItemSwitchNode : public ListItemSwitchNode {
 public:
  CREATE_FUNC(TextLabelListItemSwitchNode);

  static const char* const CSB_FILE_PATH;

  virtual void setTextLabel(const std::string& text);
  std::string getTextLabel() const;

 protected:
  TextLabelListItemSwitchNode() = default;
};
