#pragma once

#include <vector>

#include "Duel/Event/BoardEvent.h"
#include "GameData/GameDataType.h"

// Log actions 400..403: a skill deals damage to a slot, a column, a row or a whole side.
class SkillDamageEvent : public InvokedBoardEvent<SkillDamageEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(SkillDamageEvent);

  struct DamageInfo {
    DuelSide targetSide;
    int targetIndex;
    DuelSide receiverSide;
    int receiverIndex;
    int damage;
    int hp;
  };

  SkillDamageEvent(DuelSide invokerSide, int invokerIndex) : InvokedBoardEvent(invokerSide, invokerIndex) {}

  void addDamageInfo(DuelSide targetSide, int targetIndex, DuelSide receiverSide, int receiverIndex, int damage,
                     int hp) {
    damageList_.push_back({targetSide, targetIndex, receiverSide, receiverIndex, damage, hp});
  }
  const std::vector<DamageInfo>& getDamageList() const { return damageList_; }

  // pos is the column or row number of the area, -1 when it has none.
  void setEffect(AttackArea area, int type, DuelSide side, int pos) {
    effectArea_ = area;
    effectType_ = type;
    effectSide_ = side;
    effectPos_ = pos;
  }
  AttackArea getEffectArea() const { return effectArea_; }
  int getEffectType() const { return effectType_; }
  DuelSide getEffectSide() const { return effectSide_; }
  int getEffectPos() const { return effectPos_; }

 private:
  std::vector<DamageInfo> damageList_;
  AttackArea effectArea_ = ATTACK_AREA_NONE;
  int effectType_ = -1;
  DuelSide effectSide_ = DUEL_SIDE_NONE;
  int effectPos_ = -1;
};
