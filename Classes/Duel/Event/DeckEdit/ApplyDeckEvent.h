#pragma once

#include <memory>

#include "Duel/Event/BoardEvent.h"
#include "GameData/DeckData.h"

// The card picker returns the deck chosen in it.
class ApplyDeckEvent : public BoardEvent<ApplyDeckEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(ApplyDeckEvent);

  // Takes the deck (the sender's clone); copies of the event share it, and it goes with the last.
  explicit ApplyDeckEvent(DeckData* value) : value_(value) {}

  // Owned by the event: a receiver that keeps the deck keeps a clone of its own.
  DeckData* getDeck() const { return value_.get(); }

 private:
  std::shared_ptr<DeckData> value_;
};
