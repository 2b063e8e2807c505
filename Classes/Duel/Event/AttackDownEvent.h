/*
 * Collects one entry for each attack change, in the order added, beside the invoker's slot.
 * Entries for the same card are not merged.
 */
#pragma once

#include <vector>

#include "Duel/Event/AttackChangeInfo.h"
#include "Duel/Event/BoardEvent.h"

// Log action 421: a skill lowers the attack of cards.
class AttackDownEvent : public InvokedBoardEvent<AttackDownEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(AttackDownEvent);

  AttackDownEvent(DuelSide invokerSide, int invokerIndex) : InvokedBoardEvent(invokerSide, invokerIndex) {}

  void addAttackDownInfo(DuelSide side, int index, int amount, int attack) {
    // Filled by position: amount and attack are both int, so swapping them would still compile.
    attackDownList_.push_back({side, index, amount, attack});
  }
  const std::vector<AttackChangeInfo>& getAttackDownList() const { return attackDownList_; }

 private:
  std::vector<AttackChangeInfo> attackDownList_;
};
