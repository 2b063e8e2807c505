#pragma once

#include <map>

#include "Core/FastDelegate.h"
#include "Duel/Element/DeckEditState.h"
#include "Duel/Window/DeckEditWindowElement.h"

class DeckEditCard;

// Says the cards are being placed while they slide to their slots; closes once all of them rest
// there, then hands the order state to `done`.
class AdjustCardMessage : public DeckEditWindowElement {
 public:
  // The map stays the caller's and must outlive the message.
  AdjustCardMessage(std::map<int, DeckEditCard*>& cards, FastDelegate1<DeckEditState, void> done)
      : cards_(cards), done_(done) {}

  void update(float dt) override;

 protected:
  BaseWindowNode* build() override;
  void onWindowClosed() override;

 private:
  std::map<int, DeckEditCard*>& cards_;
  FastDelegate1<DeckEditState, void> done_;
  bool closing_ = false;
};
