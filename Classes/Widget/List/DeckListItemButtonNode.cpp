/*
 * Writes the deck's name into the row's "NameText" part.
 */
#include "Widget/List/DeckListItemButtonNode.h"

void DeckListItemButtonNode::setDeckName(const std::string& text) { setPartText("NameText", text); }
