#pragma once

#include "Duel/Window/DeckEditWindowElement.h"

// Asks before taking every card off the deck; OK queues a ClearDeckEvent.
class ClearDeckConfirmWindow : public DeckEditWindowElement {
 protected:
  BaseWindowNode* build() override;
};
