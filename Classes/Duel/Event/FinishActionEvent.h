#pragma once

#include "Duel/Event/BoardEvent.h"

// The controller's queue of actions is empty: the player's input opens again.
class FinishActionEvent : public BoardEvent<FinishActionEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(FinishActionEvent);
};
