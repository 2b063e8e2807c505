/*
 * Gathers the records of the new cards in the order they are added, next to the slot of the
 * invoking skill.
 */
#pragma once

#include <vector>

#include "Duel/Event/BoardEvent.h"
#include "Duel/Event/LinkPositionList.h"
#include "GameData/Record/FieldInfo.h"

// Log action 520: a skill puts new cards on the field.
class SummonEvent : public InvokedBoardEvent<SummonEvent>, public AdditionalLinkHolder {
 public:
  TARVO_BOARD_EVENT_NAME(SummonEvent);

  SummonEvent(DuelSide invokerSide, int invokerIndex) : InvokedBoardEvent(invokerSide, invokerIndex) {}

  // The list keeps its own copy of the record, not a reference to the caller's.
  void addSummonCard(const FieldInfo& card) { summonCardList_.push_back(card); }
  const std::vector<FieldInfo>& getSummonCardList() const { return summonCardList_; }

 private:
  std::vector<FieldInfo> summonCardList_;
};
