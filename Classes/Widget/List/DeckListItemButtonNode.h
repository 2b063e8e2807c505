/*
 * Adds one setter, for the deck's name, to the common list row and its click handling.
 */
#pragma once

#include <string>

#include "Widget/List/ListItemButtonNode.h"

// A deck row.
class DeckListItemButtonNode : public ListItemButtonNode {
 public:
  CREATE_FUNC(DeckListItemButtonNode);

  void setDeckName(const std::string& text);

 protected:
  DeckListItemButtonNode() = default;
};
