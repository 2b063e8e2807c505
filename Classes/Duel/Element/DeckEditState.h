#pragma once

// What the deck board is doing: placing cards, or setting the play order of the placed ones.
enum DeckEditState : int {
  DECK_EDIT_STATE_EDIT = 0,
  DECK_EDIT_STATE_ORDER = 1,
};
