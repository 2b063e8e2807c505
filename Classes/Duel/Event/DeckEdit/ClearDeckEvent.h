#pragma once

#include "Duel/Event/BoardEvent.h"

// The deck editor's clear-deck confirmation was accepted.
class ClearDeckEvent : public BoardEvent<ClearDeckEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(ClearDeckEvent);
};
