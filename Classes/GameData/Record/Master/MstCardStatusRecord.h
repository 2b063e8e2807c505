#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_card_status table: every value is text, keys in the column order of the local table.
#define TARVO_MST_CARD_STATUS_RECORD_FIELDS(F) \
  F(std::string, card_id)                      \
  F(std::string, subspecies_no)                \
  F(std::string, level)                        \
  F(std::string, color)                        \
  F(std::string, link)                         \
  F(std::string, range)                        \
  F(std::string, hp)                           \
  F(std::string, attack)                       \
  F(std::string, regist_date)                  \
  F(std::string, update_date)

struct MstCardStatusRecord {
  TARVO_RECORD(MstCardStatusRecord, TARVO_MST_CARD_STATUS_RECORD_FIELDS)
};
