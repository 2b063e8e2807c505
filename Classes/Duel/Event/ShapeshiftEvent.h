#pragma once

#include <vector>

#include "Duel/Event/BoardEvent.h"
#include "Duel/Event/LinkPositionList.h"
#include "GameData/Record/FieldInfo.h"

// Log action 530: a skill replaces cards by the cards of the records, slot by slot.
class ShapeshiftEvent : public InvokedBoardEvent<ShapeshiftEvent>,
                        public AdditionalLinkHolder,
                        public RemoveLinkHolder {
 public:
  TARVO_BOARD_EVENT_NAME(ShapeshiftEvent);

  ShapeshiftEvent(DuelSide invokerSide, int invokerIndex) : InvokedBoardEvent(invokerSide, invokerIndex) {}

  void addShapeshiftCard(const FieldInfo& card) { shapeshiftCardList_.push_back(card); }
  const std::vector<FieldInfo>& getShapeshiftCardList() const { return shapeshiftCardList_; }

 private:
  std::vector<FieldInfo> shapeshiftCardList_;
};
