#pragma once

#include <string>
#include <utility>

#include "Duel/Event/BoardEvent.h"

// The rename window was confirmed with a new deck name.
class ChangeDeckNameEvent : public BoardEvent<ChangeDeckNameEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(ChangeDeckNameEvent);

  explicit ChangeDeckNameEvent(std::string deckName) : deckName_(std::move(deckName)) {}

  const std::string& getDeckName() const { return deckName_; }

 private:
  std::string deckName_;
};
