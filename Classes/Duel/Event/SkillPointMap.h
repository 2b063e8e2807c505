#pragma once

#include <map>
#include <utility>

#include "Duel/DuelSide.h"

// Per side the skill points before and after a change.
class SkillPointMap {
 public:
  using Map = std::map<DuelSide, std::pair<int, int>>;

  // Inserts or overwrites the side's pair.
  void setSp(DuelSide side, int before, int after) { map_[side] = std::make_pair(before, after); }
  const Map& getSpMap() const { return map_; }

 private:
  Map map_;
};
