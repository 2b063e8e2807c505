/*
 * Holds a field card's identity, its base and current values, and its skills as one flat msgpack
 * map, with status and skill_list as nested arrays.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameData/Record/RecordCodec.h"
#include "GameData/Record/SkillInfo.h"

// One card on the duel field as the server describes it (also the field-card fields of a battle-log text).
#define TARVO_FIELD_INFO_FIELDS(F)      \
  F(int, side)                          \
  F(int, index)                         \
  F(int, card_id)                       \
  F(int, subspecies_no)                 \
  F(int, title_id)                      \
  F(std::string, title_identifier)      \
  F(std::string, title_name)            \
  F(int, pack_id)                       \
  F(int, pack_seq_no)                   \
  F(std::string, pack_name)             \
  F(int, type)                          \
  F(int, rarity)                        \
  F(int, card_seq_no)                   \
  F(std::string, card_name)             \
  F(int, character_id)                  \
  F(std::string, character_name)        \
  F(int, cost)                          \
  F(int, max_level)                     \
  F(int, current_level)                 \
  F(uint32_t, base_color)               \
  F(uint32_t, current_color)            \
  F(uint32_t, base_link)                \
  F(uint32_t, current_link)             \
  F(int, base_range)                    \
  F(int, current_range)                 \
  F(std::vector<int>, status)           \
  F(int, base_max_hp)                   \
  F(int, current_max_hp)                \
  F(int, current_hp)                    \
  F(int, base_attack)                   \
  F(int, current_attack)                \
  F(int, skill_level)                   \
  F(std::vector<SkillInfo>, skill_list) \
  F(int, use_active_skill)              \
  F(int, hold_count)                    \
  F(int, order)                         \
  F(int, is_open)

// Every member starts at zero or empty, and an absent key leaves its member untouched. Unpacking
// doesn't reset the record first, so one that is reused keeps old values for keys the new map
// lacks.
struct FieldInfo {
  // The list has 37 fields, and readMap's duplicate mask allows 64. Colour and link are unsigned,
  // so a negative number there throws msgpack::type_error; fields read before the throw stay
  // changed.
  TARVO_RECORD(FieldInfo, TARVO_FIELD_INFO_FIELDS)
};
