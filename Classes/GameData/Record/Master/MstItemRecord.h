#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_item table: every value is text, keys in the column order of the local table.
#define TARVO_MST_ITEM_RECORD_FIELDS(F) \
  F(std::string, item_id)               \
  F(std::string, type)                  \
  F(std::string, value)                 \
  F(std::string, name)                  \
  F(std::string, explain)               \
  F(std::string, icon)                  \
  F(std::string, regist_date)           \
  F(std::string, update_date)

struct MstItemRecord {
  TARVO_RECORD(MstItemRecord, TARVO_MST_ITEM_RECORD_FIELDS)
};
