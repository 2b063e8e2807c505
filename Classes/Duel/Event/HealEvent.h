/*
 * Gathers the healed cards for one healer, each with the amount healed and an HP value. Entries
 * are added after construction and keep their order.
 */
#pragma once

#include <vector>

#include "Duel/Event/BoardEvent.h"

// Log action 410: a skill heals cards.
class HealEvent : public InvokedBoardEvent<HealEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(HealEvent);

  enum EffectType : int { EFFECT_TYPE_STANDARD = 0 };
  struct HealInfo {
    DuelSide side;
    int index;
    int heal;
    int hp;
  };

  HealEvent(DuelSide healerSide, int healerIndex) : InvokedBoardEvent(healerSide, healerIndex) {}

  // The healer is the base class's invoker under another name, so both pairs of getters give the
  // same slot.
  DuelSide getHealerSide() const { return getInvokerSide(); }
  int getHealerIndex() const { return getInvokerIndex(); }
  void addHealInfo(DuelSide side, int index, int heal, int hp) { healList_.push_back({side, index, heal, hp}); }
  const std::vector<HealInfo>& getHealList() const { return healList_; }
  void setEffectType(EffectType type) { effectType_ = type; }
  EffectType getEffectType() const { return effectType_; }

 private:
  std::vector<HealInfo> healList_;
  // Applies to the whole event, not to a single healed card.
  EffectType effectType_ = EFFECT_TYPE_STANDARD;
};
