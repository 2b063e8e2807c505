#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the user_message table: every value is text, keys in the column order of the local table.
#define TARVO_USER_MESSAGE_RECORD_FIELDS(F) \
  F(std::string, seq_no)                    \
  F(std::string, receive_date)              \
  F(std::string, title)                     \
  F(std::string, body)                      \
  F(std::string, attach_type)               \
  F(std::string, attach_id)                 \
  F(std::string, attach_value)              \
  F(std::string, is_important)              \
  F(std::string, status)

struct UserMessageRecord {
  TARVO_RECORD(UserMessageRecord, TARVO_USER_MESSAGE_RECORD_FIELDS)
};
