#pragma once

#include "Duel/Process/DelayCardValueProcess.h"

// After the delay, sets each card's current hit points.
class DelayHpChangeProcess : public DelayCardValueProcess<int> {
 public:
  using DelayCardValueProcess::DelayCardValueProcess;

 protected:
  void apply(InDuelCharacterCard* card, int value) override;
};
