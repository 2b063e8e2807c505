#pragma once

#include "Duel/Event/BoardEvent.h"

// Opens the card picker for a deck slot, or for the whole deck with the picker's multi-select index (-1).
class OpenDeckEditCardSelectSceneEvent : public BoardEvent<OpenDeckEditCardSelectSceneEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(OpenDeckEditCardSelectSceneEvent);

  explicit OpenDeckEditCardSelectSceneEvent(int index) : index_(index) {}

  int getIndex() const { return index_; }

 private:
  int index_;
};
