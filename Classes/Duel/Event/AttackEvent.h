/*
 * Describes one attack as an attacker, an aimed area and a list of damage results. The constructor
 * fixes the attacker; setEffectArea and addDamageInfo supply the rest before readers use the
 * event.
 */
#pragma once

#include <vector>

#include "Duel/DuelSide.h"
#include "Duel/Event/BoardEvent.h"
#include "GameData/GameDataType.h"

// Log action 200: a card attacks.
class AttackEvent : public BoardEvent<AttackEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(AttackEvent);

  // The receiver is the card that really takes the damage; it differs from the target when another
  // card stands in.
  struct DamageInfo {
    DuelSide targetSide;
    int targetIndex;
    DuelSide receiverSide;
    int receiverIndex;
    int damage;
    bool critical;
    int hp;
  };

  AttackEvent(DuelSide attackerSide, int attackerIndex) : attackerSide_(attackerSide), attackerIndex_(attackerIndex) {}

  DuelSide getAttackerSide() const { return attackerSide_; }
  int getAttackerIndex() const { return attackerIndex_; }
  AttackArea getAttackArea() const { return attackArea_; }
  DuelSide getTargetSide() const { return targetSide_; }
  int getTargetIndex() const { return targetIndex_; }
  const std::vector<DamageInfo>& getDamageList() const { return damageList_; }

  void setEffectArea(AttackArea area, DuelSide targetSide, int targetIndex) {
    attackArea_ = area;
    targetSide_ = targetSide;
    targetIndex_ = targetIndex;
  }
  void addDamageInfo(DuelSide targetSide, int targetIndex, DuelSide receiverSide, int receiverIndex, int damage,
                     bool critical, int hp) {
    // Must follow the field order of DamageInfo, since the neighbouring ints would swap silently.
    damageList_.push_back({targetSide, targetIndex, receiverSide, receiverIndex, damage, critical, hp});
  }

 private:
  DuelSide attackerSide_;
  int attackerIndex_;
  AttackArea attackArea_ = ATTACK_AREA_SINGLE;
  // Until setEffectArea is called, the event names no target.
  DuelSide targetSide_ = DUEL_SIDE_NONE;
  int targetIndex_ = DUEL_INVALID_INDEX;
  std::vector<DamageInfo> damageList_;
};
