#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// The player's balance of one point currency (point_id is the point type as decimal text).
#define TARVO_USER_POINT_RECORD_FIELDS(F) \
  F(std::string, point_id)                \
  F(std::string, count)

struct UserPointRecord {
  TARVO_RECORD(UserPointRecord, TARVO_USER_POINT_RECORD_FIELDS)
};
