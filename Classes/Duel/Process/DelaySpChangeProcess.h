#pragma once

#include "Core/FastDelegate.h"
#include "Duel/DuelSide.h"
#include "Duel/Process/DelayProcess.h"

// After the delay, hands a side's skill-point change (before, after) to its delegate once.
class DelaySpChangeProcess : public DelayProcess {
 public:
  using ChangeDelegate = FastDelegate3<DuelSide, int, int, void>;

  DelaySpChangeProcess(const ChangeDelegate& change, DuelSide side, int before, int after, float delay)
      : DelayProcess(delay), change_(change), side_(side), before_(before), after_(after) {}

  void onSuccess() override {
    if (change_) change_(side_, before_, after_);
    change_.clear();
  }

 private:
  ChangeDelegate change_;
  DuelSide side_;
  int before_;
  int after_;
};
