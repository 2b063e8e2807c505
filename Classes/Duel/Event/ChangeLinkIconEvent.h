#pragma once

#include <vector>

#include "Duel/Event/BoardEvent.h"
#include "Duel/Event/LinkIconChange.h"
#include "Duel/Event/LinkPositionList.h"

// Log action 470: a skill changes the link values of cards, so links appear and disappear.
class ChangeLinkIconEvent : public InvokedBoardEvent<ChangeLinkIconEvent>,
                            public LinkIconChangeHolder,
                            public AdditionalLinkHolder,
                            public RemoveLinkHolder {
 public:
  TARVO_BOARD_EVENT_NAME(ChangeLinkIconEvent);

  ChangeLinkIconEvent(DuelSide invokerSide, int invokerIndex) : InvokedBoardEvent(invokerSide, invokerIndex) {}
};
