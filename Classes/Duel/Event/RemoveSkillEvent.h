/*
 * Groups the slots that lose a skill by skill id, so a reader takes one skill at a time and meets
 * each slot at most once under it.
 */
#pragma once

#include "Duel/Event/BoardEvent.h"
#include "Duel/Event/SlotMap.h"

// Log action 485: a skill takes skills away from cards.
class RemoveSkillEvent : public InvokedBoardEvent<RemoveSkillEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(RemoveSkillEvent);

  RemoveSkillEvent(DuelSide invokerSide, int invokerIndex) : InvokedBoardEvent(invokerSide, invokerIndex) {}

  void addSkillInfo(DuelSide side, int index, int skillId) { skills_.add(skillId, {side, index}); }
  const SlotMap<int>::Map& getSkillMap() const { return skills_.get(); }

 private:
  SlotMap<int> skills_;
};
