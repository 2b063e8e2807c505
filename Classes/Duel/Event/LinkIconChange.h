#pragma once

#include <vector>

#include "Duel/DuelSide.h"

// A card's new link value (its link bits).
struct LinkIconChange {
  DuelSide side;
  int index;
  unsigned int link;
};

// Mix-in of the events that change link values.
class LinkIconChangeHolder {
 public:
  void addChangeLinkIconInfo(DuelSide side, int index, unsigned int link) {
    changeLinkIconList_.push_back({side, index, link});
  }
  const std::vector<LinkIconChange>& getChangeLinkIconList() const { return changeLinkIconList_; }

 private:
  std::vector<LinkIconChange> changeLinkIconList_;
};
