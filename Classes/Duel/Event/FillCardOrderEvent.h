#pragma once

#include "Duel/Event/BoardEvent.h"

// Every own character card on the duel field has a play order.
class FillCardOrderEvent : public BoardEvent<FillCardOrderEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(FillCardOrderEvent);
};
