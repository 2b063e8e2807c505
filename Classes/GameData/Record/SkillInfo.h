#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// A card's skill with its state in the duel.
#define TARVO_SKILL_INFO_FIELDS(F) \
  F(int, skill_id)                 \
  F(int, status)

struct SkillInfo {
  TARVO_RECORD(SkillInfo, TARVO_SKILL_INFO_FIELDS)
};
