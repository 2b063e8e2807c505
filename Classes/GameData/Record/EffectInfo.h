#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One effect of a battle-log action.
#define TARVO_EFFECT_INFO_FIELDS(F) \
  F(int, type)                      \
  F(std::string, variable)

struct EffectInfo {
  TARVO_RECORD(EffectInfo, TARVO_EFFECT_INFO_FIELDS)
};
