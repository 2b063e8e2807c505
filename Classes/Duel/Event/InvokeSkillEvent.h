#pragma once

#include <utility>

#include "Duel/Event/BoardEvent.h"
#include "GameData/GameDataType.h"

// Log action 300: a card's (or Varke card's, index 100) skill is invoked.
class InvokeSkillEvent : public InvokedBoardEvent<InvokeSkillEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(InvokeSkillEvent);

  enum SkillType : int {
    SKILL_TYPE_ACTIVE = 0,
    SKILL_TYPE_PASSIVE = 1,
    SKILL_TYPE_NONE = 3,
  };
  // Values above 1 pick special presentations.
  enum EffectType : int {
    EFFECT_TYPE_STANDARD = 0,
    EFFECT_TYPE_INTERRUPT = 1,
  };

  InvokeSkillEvent() : InvokedBoardEvent(DUEL_SIDE_NONE, DUEL_INVALID_INDEX) {}
  // A passive skill.
  InvokeSkillEvent(DuelSide side, int index) : InvokedBoardEvent(side, index), skillType_(SKILL_TYPE_PASSIVE) {}
  // An active skill: marked used, and a cut-in may be shown.
  InvokeSkillEvent(DuelSide side, int index, CutinType cutinType, std::pair<int, int> sp)
      : InvokedBoardEvent(side, index), skillType_(SKILL_TYPE_ACTIVE), cutinType_(cutinType), sp_(sp) {}

  int getSkillType() const { return skillType_; }
  CutinType getCutinType() const { return cutinType_; }
  const std::pair<int, int>& getSp() const { return sp_; }
  EffectType getEffectType() const { return effectType_; }
  void setEffectType(EffectType type) { effectType_ = type; }

 private:
  int skillType_ = SKILL_TYPE_NONE;
  CutinType cutinType_ = CUTIN_TYPE_NONE;
  std::pair<int, int> sp_{-1, -1};
  EffectType effectType_ = EFFECT_TYPE_STANDARD;
};
