/*
 * Lists HP changes in the order added, each with both the change and the HP value, so a reader
 * need not work out one from the other.
 */
#pragma once

#include <vector>

#include "Duel/Event/BoardEvent.h"

// Log action 550: a skill sets the current HP of cards.
class CurrentHpChangeEvent : public InvokedBoardEvent<CurrentHpChangeEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(CurrentHpChangeEvent);

  struct HpChangeInfo {
    DuelSide side;
    int index;
    int change;
    int hp;
  };

  CurrentHpChangeEvent(DuelSide invokerSide, int invokerIndex) : InvokedBoardEvent(invokerSide, invokerIndex) {}

  void addHpChangeInfo(DuelSide side, int index, int change, int hp) {
    // Positional: change goes before hp, and both are int.
    hpChangeList_.push_back({side, index, change, hp});
  }
  const std::vector<HpChangeInfo>& getHpChangeList() const { return hpChangeList_; }

 private:
  std::vector<HpChangeInfo> hpChangeList_;
};
