/*
 * Carries one card entry as a msgpack map of three integers; card_id and subspecies_no are
 * separate keys beside the count.
 */
#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One card given up for experience.
#define TARVO_CARD_EXCHANGE_EXP_REQUEST_CARD_DATA_FIELDS(F) \
  F(int, card_id)                                           \
  F(int, subspecies_no)                                     \
  F(int, count)

struct CardExchangeExpRequestCardData {
  TARVO_RECORD(CardExchangeExpRequestCardData, TARVO_CARD_EXCHANGE_EXP_REQUEST_CARD_DATA_FIELDS)
};
