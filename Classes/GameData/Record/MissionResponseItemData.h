/*
 * Puts a mission's target, progress and dates beside the three attach_ keys in one msgpack map.
 */
#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One mission with its reward.
#define TARVO_MISSION_RESPONSE_ITEM_DATA_FIELDS(F) \
  F(int, mission_type)                             \
  F(std::string, target_text)                      \
  F(int, target_point)                             \
  F(int, current_point)                            \
  F(std::string, start_date)                       \
  F(std::string, end_date)                         \
  F(int, attach_type)                              \
  F(std::string, attach_id)                        \
  F(int, attach_value)

// attach_id is text while attach_type and attach_value are integers; start_date and end_date stay
// unparsed text.
struct MissionResponseItemData {
  TARVO_RECORD(MissionResponseItemData, TARVO_MISSION_RESPONSE_ITEM_DATA_FIELDS)
};
