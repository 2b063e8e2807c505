/*
 * Carries the number of the turn, fixed at construction, to whoever handles the event.
 */
#pragma once

#include "Duel/Event/BoardEvent.h"

// Log action 10: a turn begins.
class StartTurnEvent : public BoardEvent<StartTurnEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(StartTurnEvent);

  explicit StartTurnEvent(int turn) : turn_(turn) {}

  int getTurn() const { return turn_; }

 private:
  int turn_;
};
