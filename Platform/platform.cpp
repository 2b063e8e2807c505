// Anchor source of the platform library.
