/*
 * Pairs the request's own integer id with the player's text user_id, name, rank and favourite
 * card.
 */
#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One pending friend request.
#define TARVO_FRIEND_GET_REQUEST_RESPONSE_FRIEND_DATA_FIELDS(F) \
  F(int, friend_request_id)                                     \
  F(std::string, user_id)                                       \
  F(std::string, name)                                          \
  F(int, rank)                                                  \
  F(int, favorite_card_id)                                      \
  F(int, favorite_card_subspecies_no)

// friend_request_id and user_id differ in type, so a number sent for user_id throws instead of
// being converted.
struct FriendGetRequestResponseFriendData {
  TARVO_RECORD(FriendGetRequestResponseFriendData, TARVO_FRIEND_GET_REQUEST_RESPONSE_FRIEND_DATA_FIELDS)
};
