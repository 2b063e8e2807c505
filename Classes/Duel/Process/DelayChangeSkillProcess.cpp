/*
 * Clones the skill anew for every card, for removal too, because skill_ itself stays owned by the
 * process.
 */
#include "Duel/Process/DelayChangeSkillProcess.h"

#include "Duel/Card/InDuelCharacterCard.h"

void DelayChangeSkillProcess::onSuccess() {
  if (!skill_) return;
  for (InDuelCharacterCard* card : cards_) {
    if (!card) continue;
    if (change_ == CHANGE_TYPE_ADD) {
      card->addSkill(skill_->clone());
    } else {
      card->removeSkill(skill_->clone());
    }
  }
}
