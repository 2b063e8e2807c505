/*
 * Gives or takes the same icon card by card; a null card is skipped without ending the loop.
 */
#include "Duel/Process/DelayChangeStatusIconProcess.h"

#include "Duel/Card/InDuelCharacterCard.h"

void DelayChangeStatusIconProcess::onSuccess() {
  for (InDuelCharacterCard* card : cards_) {
    if (!card) continue;
    if (change_ == CHANGE_TYPE_ADD) {
      card->addStatusIcon(icon_);
    } else {
      card->removeStatusIcon(icon_);
    }
  }
}
