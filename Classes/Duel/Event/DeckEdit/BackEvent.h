#pragma once

#include "Duel/Event/BoardEvent.h"

// The deck board's back button was pressed.
class BackEvent : public BoardEvent<BackEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(BackEvent);
};
