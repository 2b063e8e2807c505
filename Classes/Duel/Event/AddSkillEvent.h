/*
 * Gathers the slots that gain skills and those that gain status icons in two independent maps, so
 * either may stay empty. The invoker's slot is kept apart in the base class.
 */
#pragma once

#include "Duel/Event/BoardEvent.h"
#include "Duel/Event/SlotMap.h"
#include "GameData/GameDataType.h"

// Log action 480: a skill gives cards skills and status icons.
class AddSkillEvent : public InvokedBoardEvent<AddSkillEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(AddSkillEvent);

  AddSkillEvent(DuelSide invokerSide, int invokerIndex) : InvokedBoardEvent(invokerSide, invokerIndex) {}

  // The skill id is passed first and the slot second, the reverse of this method's parameters.
  void addSkillInfo(DuelSide side, int index, int skillId) { skills_.add(skillId, {side, index}); }
  const SlotMap<int>::Map& getSkillMap() const { return skills_.get(); }
  void addStatusIconInfo(DuelSide side, int index, StatusIconType icon) { statusIcons_.add(icon, {side, index}); }
  const SlotMap<StatusIconType>::Map& getStatusIconMap() const { return statusIcons_.get(); }

 private:
  SlotMap<int> skills_;
  SlotMap<StatusIconType> statusIcons_;
};
