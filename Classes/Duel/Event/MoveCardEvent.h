#pragma once

#include <utility>
#include <vector>

#include "Duel/DuelSide.h"
#include "Duel/Event/BoardEvent.h"

// Log action 210: cards move to other slots.
class MoveCardEvent : public BoardEvent<MoveCardEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(MoveCardEvent);

  using Move = std::pair<DuelSlot, DuelSlot>;

  MoveCardEvent() = default;

  void addMove(const DuelSlot& from, const DuelSlot& to) { moveList_.emplace_back(from, to); }
  const std::vector<Move>& getMoveList() const { return moveList_; }
  // True when every link is cleared before the moves.
  void setClearLink(bool clear) { clearLink_ = clear; }
  bool isClearLink() const { return clearLink_; }

 private:
  std::vector<Move> moveList_;
  bool clearLink_ = false;
};
