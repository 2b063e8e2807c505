/*
 * Lists the slots whose attack range changes and the range each one gets. Entries keep the order
 * in which they were added, and a slot added twice appears twice.
 */
#pragma once

#include <vector>

#include "Duel/Event/BoardEvent.h"
#include "GameData/GameDataType.h"

// Log action 540: a skill changes the attack range of cards.
class ChangeRangeEvent : public InvokedBoardEvent<ChangeRangeEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(ChangeRangeEvent);

  struct ChangeRangeInfo {
    DuelSide side;
    int index;
    AttackRange range;
  };

  ChangeRangeEvent(DuelSide invokerSide, int invokerIndex) : InvokedBoardEvent(invokerSide, invokerIndex) {}

  void addChangeRangeInfo(DuelSide side, int index, AttackRange range) {
    changeRangeList_.push_back({side, index, range});
  }
  // A reference into the event: copy the list to keep it longer.
  const std::vector<ChangeRangeInfo>& getChangeRangeList() const { return changeRangeList_; }

 private:
  std::vector<ChangeRangeInfo> changeRangeList_;
};
