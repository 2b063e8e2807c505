#pragma once

#include "Duel/Event/BoardEvent.h"

// One of the deck board's save buttons was pressed.
class DecisionEvent : public BoardEvent<DecisionEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(DecisionEvent);
};
