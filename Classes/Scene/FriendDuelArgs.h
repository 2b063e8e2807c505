#pragma once

#include <memory>
#include <string>

#include "GameData/RegulationData.h"

// What deck selection is opened with for a duel with a friend (SceneArgs::value is the duel mode
// type, 5 or 6). The regulation goes to the deck selection, which takes it over; held here until
// then so that nothing leaks when no deck selection is opened.
struct FriendDuelArgs {
  std::shared_ptr<RegulationData> regulation;
  std::string friendUserId;
};
