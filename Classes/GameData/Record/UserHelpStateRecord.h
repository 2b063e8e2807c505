#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the user_help_state table: every value is text, keys in the column order of the local table.
#define TARVO_USER_HELP_STATE_RECORD_FIELDS(F) \
  F(std::string, help_id)                      \
  F(std::string, regist_date)                  \
  F(std::string, update_date)

struct UserHelpStateRecord {
  TARVO_RECORD(UserHelpStateRecord, TARVO_USER_HELP_STATE_RECORD_FIELDS)
};
