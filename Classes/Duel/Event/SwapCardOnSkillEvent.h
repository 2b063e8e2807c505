/*
 * Names the two slots that trade cards, apart from the slot of the invoking skill. One call after
 * construction fills in both; until then they read as no side and the invalid index.
 */
#pragma once

#include <vector>

#include "Duel/Event/BoardEvent.h"
#include "Duel/Event/LinkPositionList.h"

// Log action 500: a skill makes two cards change places.
class SwapCardOnSkillEvent : public InvokedBoardEvent<SwapCardOnSkillEvent>,
                             public AdditionalLinkHolder,
                             public RemoveLinkHolder {
 public:
  TARVO_BOARD_EVENT_NAME(SwapCardOnSkillEvent);

  SwapCardOnSkillEvent(DuelSide invokerSide, int invokerIndex) : InvokedBoardEvent(invokerSide, invokerIndex) {}

  // Overwrites both slots together, so a second call replaces the first pair instead of adding
  // another.
  void registTarget(DuelSide side1, int index1, DuelSide side2, int index2) {
    target1_ = {side1, index1};
    target2_ = {side2, index2};
  }
  DuelSide getTarget1Side() const { return target1_.first; }
  int getTarget1Index() const { return target1_.second; }
  DuelSide getTarget2Side() const { return target2_.first; }
  int getTarget2Index() const { return target2_.second; }

 private:
  DuelSlot target1_{DUEL_SIDE_NONE, DUEL_INVALID_INDEX};
  DuelSlot target2_{DUEL_SIDE_NONE, DUEL_INVALID_INDEX};
};
