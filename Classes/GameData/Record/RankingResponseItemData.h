/*
 * Extends the five keys of FriendResponseBaseFriendData with rank_point and ranking.
 */
#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One ranked player.
#define TARVO_RANKING_RESPONSE_ITEM_DATA_FIELDS(F) \
  F(std::string, user_id)                          \
  F(std::string, name)                             \
  F(int, rank)                                     \
  F(int, rank_point)                               \
  F(int, ranking)                                  \
  F(int, favorite_card_id)                         \
  F(int, favorite_card_subspecies_no)

// rank and ranking are distinct keys; the reader compares whole names, so neither fills the
// other's member.
struct RankingResponseItemData {
  TARVO_RECORD(RankingResponseItemData, TARVO_RANKING_RESPONSE_ITEM_DATA_FIELDS)
};
