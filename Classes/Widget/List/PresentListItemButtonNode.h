/*
 * Declares the setters for a present row's subject and marks. Each works on a part of its own, so
 * they can be called in any order.
 */
#pragma once

#include <string>

#include "Widget/List/ListItemButtonNode.h"
#include "Widget/List/ListItemEnums.h"

// A present box row.
class PresentListItemButtonNode : public ListItemButtonNode {
 public:
  CREATE_FUNC(PresentListItemButtonNode);

  void setVisibleNewIcon(bool visible);
  void setIconInfo(IconInfoRead info);
  // PRESENT_STATE_NONE hides the mark.
  void setPresentState(PresentState state);
  void setVisibleImportantIcon(bool visible);
  void setSubject(const std::string& subject);

 protected:
  PresentListItemButtonNode() = default;
};
