#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_set table: every value is text, keys in the column order of the local table.
#define TARVO_MST_SET_RECORD_FIELDS(F) \
  F(std::string, set_id)               \
  F(std::string, seq_no)               \
  F(std::string, type)                 \
  F(std::string, id)                   \
  F(std::string, count)                \
  F(std::string, regist_date)          \
  F(std::string, update_date)

struct MstSetRecord {
  TARVO_RECORD(MstSetRecord, TARVO_MST_SET_RECORD_FIELDS)
};
