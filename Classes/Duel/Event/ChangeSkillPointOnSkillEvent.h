#pragma once

#include "Duel/Event/BoardEvent.h"
#include "Duel/Event/SkillPointMap.h"

// Log action 440: skill points changed by a skill.
class ChangeSkillPointOnSkillEvent : public BoardEvent<ChangeSkillPointOnSkillEvent>, public SkillPointMap {
 public:
  TARVO_BOARD_EVENT_NAME(ChangeSkillPointOnSkillEvent);

  ChangeSkillPointOnSkillEvent() = default;
};
