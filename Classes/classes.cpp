// Anchor source of the game library.
