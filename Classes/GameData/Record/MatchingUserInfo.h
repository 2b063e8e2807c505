/*
 * Identifies a participant by text user_id, name, rank and favourite card.
 */
#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One duel participant.
#define TARVO_MATCHING_USER_INFO_FIELDS(F) \
  F(std::string, user_id)                  \
  F(std::string, name)                     \
  F(int, rank)                             \
  F(int, favorite_card_id)                 \
  F(int, favorite_subspecies_no)

// The key here is favorite_subspecies_no, without the "card_" that the friend records use.
struct MatchingUserInfo {
  TARVO_RECORD(MatchingUserInfo, TARVO_MATCHING_USER_INFO_FIELDS)
};
