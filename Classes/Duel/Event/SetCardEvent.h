#pragma once

#include "Duel/Event/BoardEvent.h"

class CardData;

// Puts a card into a deck slot (0..8, or 100 the Varke card); null empties the slot.
class SetCardEvent : public BoardEvent<SetCardEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(SetCardEvent);

  SetCardEvent(int index, CardData* cardData) : index_(index), cardData_(cardData) {}

  int getIndex() const { return index_; }
  // Not owned.
  CardData* getCardData() const { return cardData_; }

 private:
  int index_;
  CardData* cardData_;
};
