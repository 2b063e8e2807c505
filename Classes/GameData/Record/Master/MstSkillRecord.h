#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_skill table: every value is text, keys in the column order of the local table.
#define TARVO_MST_SKILL_RECORD_FIELDS(F) \
  F(std::string, skill_id)               \
  F(std::string, type)                   \
  F(std::string, cost)                   \
  F(std::string, name)                   \
  F(std::string, regist_date)            \
  F(std::string, update_date)

struct MstSkillRecord {
  TARVO_RECORD(MstSkillRecord, TARVO_MST_SKILL_RECORD_FIELDS)
};
