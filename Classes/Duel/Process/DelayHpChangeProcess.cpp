/*
 * Sets an absolute hit point value, not a difference to the current one.
 */
#include "Duel/Process/DelayHpChangeProcess.h"

#include "Duel/Card/InDuelCharacterCard.h"

void DelayHpChangeProcess::apply(InDuelCharacterCard* card, int value) { card->setCurrentHp(value); }
