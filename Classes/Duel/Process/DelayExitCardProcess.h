#pragma once

#include "Duel/Process/DelayProcess.h"

class InDuelCard;

// After the delay, takes the card's sprite off the field; the card itself stays the field's.
class DelayExitCardProcess : public DelayProcess {
 public:
  DelayExitCardProcess(InDuelCard* card, float delay) : DelayProcess(delay), card_(card) {}

  void onSuccess() override;

 private:
  InDuelCard* card_;  // not owned
};
