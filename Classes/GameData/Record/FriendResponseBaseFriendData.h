/*
 * Describes a listed player by five keys, the same ones as FriendGetRequestResponseFriendData but
 * without friend_request_id.
 */
#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One player of a friend or search list.
#define TARVO_FRIEND_RESPONSE_BASE_FRIEND_DATA_FIELDS(F) \
  F(std::string, user_id)                                \
  F(std::string, name)                                   \
  F(int, rank)                                           \
  F(int, favorite_card_id)                               \
  F(int, favorite_card_subspecies_no)

struct FriendResponseBaseFriendData {
  // An absent favorite_card_id reads as 0 in a fresh record.
  TARVO_RECORD(FriendResponseBaseFriendData, TARVO_FRIEND_RESPONSE_BASE_FRIEND_DATA_FIELDS)
};
