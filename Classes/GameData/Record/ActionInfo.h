#pragma once

#include <string>
#include <vector>

#include "GameData/Record/EffectInfo.h"
#include "GameData/Record/RecordCodec.h"

// One action of a battle log with its effects.
#define TARVO_ACTION_INFO_FIELDS(F) \
  F(int, type)                      \
  F(std::string, variable)          \
  F(int, cutin)                     \
  F(std::vector<EffectInfo>, effect)

struct ActionInfo {
  TARVO_RECORD(ActionInfo, TARVO_ACTION_INFO_FIELDS)
};
