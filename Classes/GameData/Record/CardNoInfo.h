#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One card of the opponent's deck.
#define TARVO_CARD_NO_INFO_FIELDS(F) \
  F(int, card_id)                    \
  F(int, subspecies_no)              \
  F(int, has_cutin)

struct CardNoInfo {
  TARVO_RECORD(CardNoInfo, TARVO_CARD_NO_INFO_FIELDS)
};
