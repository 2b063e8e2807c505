#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// The state of one local table that check_update asks about (record -1 when it cannot be counted).
#define TARVO_TABLE_STATE_FIELDS(F) \
  F(std::string, table)             \
  F(int, record)                    \
  F(std::string, update)

struct TableState {
  TARVO_RECORD(TableState, TARVO_TABLE_STATE_FIELDS)
};
