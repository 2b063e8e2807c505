#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// Whether one local table is stale.
#define TARVO_CHECK_UPDATE_RESULT_FIELDS(F) \
  F(std::string, table)                     \
  F(bool, update)

struct CheckUpdateResult {
  TARVO_RECORD(CheckUpdateResult, TARVO_CHECK_UPDATE_RESULT_FIELDS)
};
