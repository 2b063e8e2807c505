#pragma once

#include "Duel/Event/BoardEvent.h"

class DeckData;

// The card picker returns the deck chosen in it.
class ApplyDeckEvent : public BoardEvent<ApplyDeckEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(ApplyDeckEvent);

  explicit ApplyDeckEvent(DeckData* value) : value_(value) {}

  // Not owned.
  DeckData* getDeck() const { return value_; }

 private:
  DeckData* value_;
};
