/*
 * Adds a single text setter to the list button, whose click handling it inherits unchanged.
 */
#pragma once

#include <string>

#include "Widget/List/ListItemButtonNode.h"

// A row with one label.
class TextLabelListItemButtonNode : public ListItemButtonNode {
 public:
  CREATE_FUNC(TextLabelListItemButtonNode);

  void setText(const std::string& text);

 protected:
  TextLabelListItemButtonNode() = default;
};
