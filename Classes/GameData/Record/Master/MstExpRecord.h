#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_exp table: every value is text, keys in the column order of the local table.
#define TARVO_MST_EXP_RECORD_FIELDS(F) \
  F(std::string, exp_id)               \
  F(std::string, level)                \
  F(std::string, total_exp)            \
  F(std::string, regist_date)          \
  F(std::string, update_date)

struct MstExpRecord {
  TARVO_RECORD(MstExpRecord, TARVO_MST_EXP_RECORD_FIELDS)
};
