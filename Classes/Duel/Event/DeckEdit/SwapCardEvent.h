#pragma once

#include "Duel/Event/BoardEvent.h"

// A deck card was dropped on another slot: the two slots' cards change places.
class SwapCardEvent : public BoardEvent<SwapCardEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(SwapCardEvent);

  SwapCardEvent(int index1, int index2) : index1_(index1), index2_(index2) {}

  int getIndex1() const { return index1_; }
  int getIndex2() const { return index2_; }

 private:
  int index1_;
  int index2_;
};
