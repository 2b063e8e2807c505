#pragma once

#include <optional>
#include <string>

#include "GameData/RegulationData.h"

// What deck selection is opened with (SceneArgs::payload); without it the scene edits decks.
struct DeckSelectArgs {
  int modeId = -1;
  std::string eventName;
  int duelModeType = -1;
  std::optional<RegulationData> regulation;  // none: no check
  int value = 0;                             // the rank point of a rank duel
  std::string friendUserId;
  bool entered = false;
};
