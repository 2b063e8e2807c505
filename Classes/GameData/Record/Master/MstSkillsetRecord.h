#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_skillset table: every value is text, keys in the column order of the local table.
#define TARVO_MST_SKILLSET_RECORD_FIELDS(F) \
  F(std::string, skillset_id)               \
  F(std::string, level)                     \
  F(std::string, seq_no)                    \
  F(std::string, skill_id)                  \
  F(std::string, regist_date)               \
  F(std::string, update_date)

struct MstSkillsetRecord {
  TARVO_RECORD(MstSkillsetRecord, TARVO_MST_SKILLSET_RECORD_FIELDS)
};
