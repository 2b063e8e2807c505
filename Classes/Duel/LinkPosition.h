#pragma once

#include "Duel/DuelSide.h"

// One link between two character slots of one side; the indices are kept ordered and within 0..8.
class LinkPosition {
 public:
  LinkPosition(DuelSide side, int a, int b);

  DuelSide getSide() const { return side_; }
  int getLowerIndex() const { return lower_; }
  int getUpperIndex() const { return upper_; }

  // False for null.
  bool equals(const LinkPosition* other) const;

 private:
  DuelSide side_;
  int lower_;
  int upper_;
};
