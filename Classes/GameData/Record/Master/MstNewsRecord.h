#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One row of the mst_news table: every value is text, keys in the column order of the local table.
#define TARVO_MST_NEWS_RECORD_FIELDS(F) \
  F(std::string, news_id)               \
  F(std::string, title)                 \
  F(std::string, body)                  \
  F(std::string, order)                 \
  F(std::string, start)                 \
  F(std::string, finish)                \
  F(std::string, day_of_week)           \
  F(std::string, regist_date)           \
  F(std::string, update_date)

struct MstNewsRecord {
  TARVO_RECORD(MstNewsRecord, TARVO_MST_NEWS_RECORD_FIELDS)
};
