#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_pack table: every value is text, keys in the column order of the local table.
#define TARVO_MST_PACK_RECORD_FIELDS(F) \
  F(std::string, pack_id)               \
  F(std::string, title_id)              \
  F(std::string, seq_no)                \
  F(std::string, name)                  \
  F(std::string, graphics)              \
  F(std::string, order)                 \
  F(std::string, can_decomposition)     \
  F(std::string, regist_date)           \
  F(std::string, update_date)

struct MstPackRecord {
  TARVO_RECORD(MstPackRecord, TARVO_MST_PACK_RECORD_FIELDS)
};
