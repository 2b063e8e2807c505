#pragma once

#include "Duel/Event/BoardEvent.h"

// Log action 20, or an accepted surrender (a loss).
class FinishDuelEvent : public BoardEvent<FinishDuelEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(FinishDuelEvent);

  // 1 the local player won; any other value is a loss.
  enum DuelResult : int {
    DUEL_RESULT_LOSE = 0,
    DUEL_RESULT_WIN = 1,
  };

  explicit FinishDuelEvent(DuelResult result) : result_(result) {}

  DuelResult getResult() const { return result_; }

 private:
  DuelResult result_;
};
