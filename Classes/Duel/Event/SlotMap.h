#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "Duel/DuelSide.h"

// Slots listed by a key (skill id, status icon); a slot already listed under a key is not added again.
template <class Key>
class SlotMap {
 public:
  using Map = std::map<Key, std::vector<DuelSlot>>;

  void add(Key key, const DuelSlot& slot) {
    std::vector<DuelSlot>& slots = map_[key];
    if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
  }
  const Map& get() const { return map_; }

 private:
  Map map_;
};
