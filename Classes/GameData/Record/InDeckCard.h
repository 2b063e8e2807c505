#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One slot of a deck as deck/save writes it (seq_no 100 and order -1 for the Varke card).
#define TARVO_IN_DECK_CARD_FIELDS(F) \
  F(int, seq_no)                     \
  F(int, card_id)                    \
  F(int, subspecies_no)              \
  F(int, order)

struct InDeckCard {
  TARVO_RECORD(InDeckCard, TARVO_IN_DECK_CARD_FIELDS)
};
