#pragma once

#include <memory>

#include "Duel/Event/BoardEvent.h"
#include "GameData/CardData.h"

// Puts a card into a deck slot (0..8, or 100 the Varke card); null empties the slot.
class SetCardEvent : public BoardEvent<SetCardEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(SetCardEvent);

  // Takes the card (the sender's clone); copies of the event share it, and it goes with the last.
  SetCardEvent(int index, CardData* cardData) : index_(index), cardData_(cardData) {}

  int getIndex() const { return index_; }
  // Owned by the event: a receiver that keeps the card keeps a clone of its own.
  CardData* getCardData() const { return cardData_.get(); }

 private:
  int index_;
  std::shared_ptr<CardData> cardData_;
};
