/*
 * Lists a shop article's display text, set_id, price, period and limits as a flat msgpack map.
 */
#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One article of the medal shop.
#define TARVO_SHOP_GET_LIST_RESPONSE_ITEM_DATA_FIELDS(F) \
  F(int, goods_id)                                       \
  F(std::string, icon)                                   \
  F(std::string, name)                                   \
  F(std::string, explain)                                \
  F(int, set_id)                                         \
  F(int, price)                                          \
  F(int, order)                                          \
  F(std::string, start)                                  \
  F(std::string, finish)                                 \
  F(int, day_of_week)                                    \
  F(int, limit)                                          \
  F(int, count)

// day_of_week is an integer here but text in MstNewsRecord, so the two can't be copied across
// without conversion.
struct ShopGetListResponseItemData {
  // An absent limit or count reads as 0 in a fresh record, the same as a 0 that was sent.
  TARVO_RECORD(ShopGetListResponseItemData, TARVO_SHOP_GET_LIST_RESPONSE_ITEM_DATA_FIELDS)
};
