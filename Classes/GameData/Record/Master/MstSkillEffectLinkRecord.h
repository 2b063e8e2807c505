#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_skill_effect_link table: every value is text, keys in the column order of the local table.
#define TARVO_MST_SKILL_EFFECT_LINK_RECORD_FIELDS(F) \
  F(std::string, skill_id)                           \
  F(std::string, seq_no)                             \
  F(std::string, skill_effect_id)                    \
  F(std::string, variable)                           \
  F(std::string, regist_date)                        \
  F(std::string, update_date)

struct MstSkillEffectLinkRecord {
  TARVO_RECORD(MstSkillEffectLinkRecord, TARVO_MST_SKILL_EFFECT_LINK_RECORD_FIELDS)
};
