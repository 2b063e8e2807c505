#pragma once

#include "Duel/Process/DelayCardValueProcess.h"
#include "GameData/GameDataType.h"

// After the delay, sets each card's attack range.
class DelayChangeRangeProcess : public DelayCardValueProcess<AttackRange> {
 public:
  using DelayCardValueProcess::DelayCardValueProcess;

 protected:
  void apply(InDuelCharacterCard* card, AttackRange value) override;
};
