#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_skill_effect table: every value is text, keys in the column order of the local table.
#define TARVO_MST_SKILL_EFFECT_RECORD_FIELDS(F) \
  F(std::string, skill_effect_id)               \
  F(std::string, type)                          \
  F(std::string, text)                          \
  F(std::string, regist_date)                   \
  F(std::string, update_date)

struct MstSkillEffectRecord {
  TARVO_RECORD(MstSkillEffectRecord, TARVO_MST_SKILL_EFFECT_RECORD_FIELDS)
};
