#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// A card given up, with the count the player holds now.
#define TARVO_CARD_EXCHANGE_EXP_RESPONSE_CARD_DATA_FIELDS(F) \
  F(int, card_id)                                            \
  F(int, subspecies_no)                                      \
  F(int, count)

struct CardExchangeExpResponseCardData {
  TARVO_RECORD(CardExchangeExpResponseCardData, TARVO_CARD_EXCHANGE_EXP_RESPONSE_CARD_DATA_FIELDS)
};
