#pragma once

#include "Duel/Event/BoardEvent.h"

// The play orders are reset (duel field or deck board).
class ClearOrderEvent : public BoardEvent<ClearOrderEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(ClearOrderEvent);
};
