#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_help_content table: every value is text, keys in the column order of the local table.
#define TARVO_MST_HELP_CONTENT_RECORD_FIELDS(F) \
  F(std::string, help_id)                       \
  F(std::string, seq_no)                        \
  F(std::string, file_path)                     \
  F(std::string, regist_date)                   \
  F(std::string, update_date)

struct MstHelpContentRecord {
  TARVO_RECORD(MstHelpContentRecord, TARVO_MST_HELP_CONTENT_RECORD_FIELDS)
};
