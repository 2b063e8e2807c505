#pragma once

#include "Duel/Event/BoardEvent.h"

class InDuelCard;

// A long press on a duel card asks for its detail window.
class OpenCardDetailEvent : public BoardEvent<OpenCardDetailEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(OpenCardDetailEvent);

  explicit OpenCardDetailEvent(InDuelCard* value) : value_(value) {}

  // Not owned.
  InDuelCard* getCard() const { return value_; }

 private:
  InDuelCard* value_;
};
