#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the user_card_growth table: every value is text, keys in the column order of the local table.
#define TARVO_USER_CARD_GROWTH_RECORD_FIELDS(F) \
  F(std::string, card_id)                       \
  F(std::string, max_level)                     \
  F(std::string, current_level)                 \
  F(std::string, skill_level)                   \
  F(std::string, regist_date)                   \
  F(std::string, update_date)

struct UserCardGrowthRecord {
  TARVO_RECORD(UserCardGrowthRecord, TARVO_USER_CARD_GROWTH_RECORD_FIELDS)
};
