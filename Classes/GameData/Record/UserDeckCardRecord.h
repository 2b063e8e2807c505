#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the user_deck_card table: every value is text, keys in the column order of the local table.
#define TARVO_USER_DECK_CARD_RECORD_FIELDS(F) \
  F(std::string, deck_id)                     \
  F(std::string, seq_no)                      \
  F(std::string, card_id)                     \
  F(std::string, subspecies_no)               \
  F(std::string, order)                       \
  F(std::string, regist_date)                 \
  F(std::string, update_date)

struct UserDeckCardRecord {
  TARVO_RECORD(UserDeckCardRecord, TARVO_USER_DECK_CARD_RECORD_FIELDS)
};
