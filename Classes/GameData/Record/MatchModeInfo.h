/*
 * Combines a mode's description, period, progress, entry cost and deck limits in one flat msgpack
 * map, with the limits given as from/to integer pairs.
 */
#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One selectable match mode with its deck regulation.
#define TARVO_MATCH_MODE_INFO_FIELDS(F) \
  F(int, mode_id)                       \
  F(int, type)                          \
  F(std::string, name)                  \
  F(std::string, explain)               \
  F(int, period_status)                 \
  F(int, entry_status)                  \
  F(int, order)                         \
  F(std::string, receipt)               \
  F(std::string, start)                 \
  F(std::string, finish)                \
  F(int, rank)                          \
  F(int, score)                         \
  F(int, division)                      \
  F(int, division_total)                \
  F(int, is_clear)                      \
  F(int, battle_count)                  \
  F(int, battle_limit)                  \
  F(int, user_count)                    \
  F(int, user_limit)                    \
  F(int, use_item_type)                 \
  F(std::string, use_item_id)           \
  F(int, use_item_value)                \
  F(int, allow_different_title)         \
  F(int, title_id)                      \
  F(int, cost_from)                     \
  F(int, cost_to)                       \
  F(int, range_from)                    \
  F(int, range_to)                      \
  F(int, rarity_from)                   \
  F(int, rarity_to)

// is_clear and allow_different_title are integers, so a msgpack boolean in either throws
// type_error. use_item_id is text although use_item_type and use_item_value are integers.
struct MatchModeInfo {
  // With 30 fields the list stays under readMap's limit of 64; start and finish are kept as
  // received text, with no date parsing here.
  TARVO_RECORD(MatchModeInfo, TARVO_MATCH_MODE_INFO_FIELDS)
};
