/*
 * Collects attack changes in the order added, with the invoker's slot in the base class and a
 * presentation type beside them. It shares its entry type with AttackDownEvent, so the event's
 * class tells a raise from a drop.
 */
#pragma once

#include <vector>

#include "Duel/Event/AttackChangeInfo.h"
#include "Duel/Event/BoardEvent.h"

// Log action 420: a skill raises the attack of cards.
class AttackUpEvent : public InvokedBoardEvent<AttackUpEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(AttackUpEvent);

  enum EffectType : int { EFFECT_TYPE_STANDARD = 0 };

  AttackUpEvent(DuelSide invokerSide, int invokerIndex) : InvokedBoardEvent(invokerSide, invokerIndex) {}

  void addAttackUpInfo(DuelSide side, int index, int amount, int attack) {
    attackUpList_.push_back({side, index, amount, attack});
  }
  const std::vector<AttackChangeInfo>& getAttackUpList() const { return attackUpList_; }
  void setEffectType(EffectType type) { effectType_ = type; }
  EffectType getEffectType() const { return effectType_; }

 private:
  std::vector<AttackChangeInfo> attackUpList_;
  // Senders that never call setEffectType get the standard presentation.
  EffectType effectType_ = EFFECT_TYPE_STANDARD;
};
