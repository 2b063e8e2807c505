#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the user_item table: every value is text, keys in the column order of the local table.
#define TARVO_USER_ITEM_RECORD_FIELDS(F) \
  F(std::string, item_id)                \
  F(std::string, count)                  \
  F(std::string, regist_date)            \
  F(std::string, update_date)

struct UserItemRecord {
  TARVO_RECORD(UserItemRecord, TARVO_USER_ITEM_RECORD_FIELDS)
};
