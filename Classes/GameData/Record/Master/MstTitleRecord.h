#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_title table: every value is text, keys in the column order of the local table.
#define TARVO_MST_TITLE_RECORD_FIELDS(F) \
  F(std::string, title_id)               \
  F(std::string, identifier)             \
  F(std::string, name)                   \
  F(std::string, regist_date)            \
  F(std::string, update_date)

struct MstTitleRecord {
  TARVO_RECORD(MstTitleRecord, TARVO_MST_TITLE_RECORD_FIELDS)
};
