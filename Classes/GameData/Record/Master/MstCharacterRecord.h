#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_character table: every value is text, keys in the column order of the local table.
#define TARVO_MST_CHARACTER_RECORD_FIELDS(F) \
  F(std::string, character_id)               \
  F(std::string, name)                       \
  F(std::string, regist_date)                \
  F(std::string, update_date)

struct MstCharacterRecord {
  TARVO_RECORD(MstCharacterRecord, TARVO_MST_CHARACTER_RECORD_FIELDS)
};
