/*
 * Applies one list entry; the base class has already skipped null cards.
 */
#include "Duel/Process/DelayChangeLinkIconProcess.h"

#include "Duel/Card/InDuelCharacterCard.h"

void DelayChangeLinkIconProcess::apply(InDuelCharacterCard* card, unsigned int value) { card->setCurrentLink(value); }
