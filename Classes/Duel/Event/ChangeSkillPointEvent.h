#pragma once

#include "Duel/Event/BoardEvent.h"
#include "Duel/Event/SkillPointMap.h"

// Log action 110: the skill points of one or both sides change.
class ChangeSkillPointEvent : public BoardEvent<ChangeSkillPointEvent>, public SkillPointMap {
 public:
  TARVO_BOARD_EVENT_NAME(ChangeSkillPointEvent);

  ChangeSkillPointEvent() = default;
};
