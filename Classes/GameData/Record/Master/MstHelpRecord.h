#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_help table: every value is text, keys in the column order of the local table.
#define TARVO_MST_HELP_RECORD_FIELDS(F) \
  F(std::string, help_id)               \
  F(std::string, type)                  \
  F(std::string, title)                 \
  F(std::string, order)                 \
  F(std::string, regist_date)           \
  F(std::string, update_date)

struct MstHelpRecord {
  TARVO_RECORD(MstHelpRecord, TARVO_MST_HELP_RECORD_FIELDS)
};
