#pragma once

#include "Duel/Event/BoardEvent.h"

// A tap on a deck card in order mode toggles that slot's play order.
class ToggleOrderEvent : public BoardEvent<ToggleOrderEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(ToggleOrderEvent);

  explicit ToggleOrderEvent(int index) : index_(index) {}

  int getIndex() const { return index_; }

 private:
  int index_;
};
