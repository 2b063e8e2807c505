/*
 * Sets the range of one card, which the base loop guarantees is not null.
 */
#include "Duel/Process/DelayChangeRangeProcess.h"

#include "Duel/Card/InDuelCharacterCard.h"

void DelayChangeRangeProcess::apply(InDuelCharacterCard* card, AttackRange value) { card->setCurrentRange(value); }
