#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "server/Value.h"

namespace testserver {

// What the canned player holds, changed by draws, locks, growth and exchanges. Starts as the canned
// world's user tables.
struct CannedHoldings {
  struct Growth {
    int maxLevel = 10;
    int level = 1;
    int skillLevel = 1;
  };

  std::mutex mutex;
  int gem = 50;
  int exp = 0;
  std::map<int, int> counts = {{1, 1}, {2, 1}, {3, 0}};
  std::map<int, int> locks;
  std::map<int, Growth> growth = {{1, {}}};
  std::map<int, int> items = {{1, 3}};
  // What user/set_favorite_card set last; user/get answers it.
  int favoriteCardId = 1;
  int favoriteSubspeciesNo = 1;

  // One user_card_state row (subspecies 1, as every canned card).
  Value stateRow(int cardId) const;
  Value growthRow(int cardId) const;
  Value itemRow(int itemId) const;
};

}  // namespace testserver
