/*
 * Describes a pack offer with its consume_ keys, limit, count and period as a flat msgpack map.
 */
#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One pack offer of the gacha menu.
#define TARVO_PACK_RESPONSE_ITEM_DATA_FIELDS(F) \
  F(int, offer_id)                              \
  F(int, pack_id)                               \
  F(std::string, name)                          \
  F(std::string, explain)                       \
  F(int, consume_type)                          \
  F(int, consume_id)                            \
  F(int, consume_value)                         \
  F(int, order)                                 \
  F(int, limit)                                 \
  F(int, count)                                 \
  F(std::string, start)                         \
  F(std::string, finish)

// offer_id and pack_id are separate keys. consume_id is an integer here, unlike the text
// use_item_id of MatchModeInfo, so text in it throws.
struct PackResponseItemData {
  TARVO_RECORD(PackResponseItemData, TARVO_PACK_RESPONSE_ITEM_DATA_FIELDS)
};
