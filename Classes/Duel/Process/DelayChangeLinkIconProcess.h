#pragma once

#include "Duel/Process/DelayCardValueProcess.h"

// After the delay, sets each card's links.
class DelayChangeLinkIconProcess : public DelayCardValueProcess<unsigned int> {
 public:
  using DelayCardValueProcess::DelayCardValueProcess;

 protected:
  void apply(InDuelCharacterCard* card, unsigned int value) override;
};
