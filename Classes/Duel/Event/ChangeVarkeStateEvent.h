#pragma once

#include "Duel/DuelSide.h"
#include "Duel/Event/BoardEvent.h"

// Log action 230: a side's Varke card turns face up or face down.
class ChangeVarkeStateEvent : public BoardEvent<ChangeVarkeStateEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(ChangeVarkeStateEvent);

  ChangeVarkeStateEvent(DuelSide side, bool open) : side_(side), open_(open) {}

  DuelSide getSide() const { return side_; }
  bool isOpen() const { return open_; }

 private:
  DuelSide side_;
  bool open_;
};
