#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_card table: every value is text, keys in the column order of the local table.
#define TARVO_MST_CARD_RECORD_FIELDS(F) \
  F(std::string, card_id)               \
  F(std::string, subspecies_no)         \
  F(std::string, pack_id)               \
  F(std::string, rarity)                \
  F(std::string, seq_no)                \
  F(std::string, type)                  \
  F(std::string, name)                  \
  F(std::string, character_id)          \
  F(std::string, base_max_level)        \
  F(std::string, exp_id)                \
  F(std::string, cost)                  \
  F(std::string, skillset_id)           \
  F(std::string, decomposition_exp)     \
  F(std::string, has_cutin)             \
  F(std::string, regist_date)           \
  F(std::string, update_date)

struct MstCardRecord {
  TARVO_RECORD(MstCardRecord, TARVO_MST_CARD_RECORD_FIELDS)
};
