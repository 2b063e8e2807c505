#pragma once

#include "Duel/Window/DeckEditWindowElement.h"

// Asks before leaving the editor with unsaved changes; OK goes back to deck selection.
class DeckEditConfirmWindow : public DeckEditWindowElement {
 protected:
  BaseWindowNode* build() override;
};
