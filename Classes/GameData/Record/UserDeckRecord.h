#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the user_deck table: every value is text, keys in the column order of the local table.
#define TARVO_USER_DECK_RECORD_FIELDS(F) \
  F(std::string, deck_id)                \
  F(std::string, name)                   \
  F(std::string, regist_date)            \
  F(std::string, update_date)

struct UserDeckRecord {
  TARVO_RECORD(UserDeckRecord, TARVO_USER_DECK_RECORD_FIELDS)
};
