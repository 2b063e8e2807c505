#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the user_card_state table: every value is text, keys in the column order of the local table.
#define TARVO_USER_CARD_STATE_RECORD_FIELDS(F) \
  F(std::string, card_id)                      \
  F(std::string, subspecies_no)                \
  F(std::string, count)                        \
  F(std::string, is_lock)                      \
  F(std::string, regist_date)                  \
  F(std::string, update_date)

struct UserCardStateRecord {
  TARVO_RECORD(UserCardStateRecord, TARVO_USER_CARD_STATE_RECORD_FIELDS)
};
