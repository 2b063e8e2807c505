/*
 * Adds one setter, for the news subject, to the common list row and its click handling.
 */
#pragma once

#include <string>

#include "Widget/List/ListItemButtonNode.h"

// A news row.
class InformationListItemButtonNode : public ListItemButtonNode {
 public:
  CREATE_FUNC(InformationListItemButtonNode);

  void setSubject(const std::string& text);

 protected:
  InformationListItemButtonNode() = default;
};
