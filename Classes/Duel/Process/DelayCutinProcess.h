#pragma once

#include "Core/FastDelegate.h"
#include "Duel/Process/DelayProcess.h"
#include "GameData/GameDataType.h"

class InDuelCard;

// After the delay, asks its delegate once to show a skill cut-in of a card for a duration.
class DelayCutinProcess : public DelayProcess {
 public:
  using ShowDelegate = FastDelegate3<CutinType, InDuelCard*, float, void>;

  DelayCutinProcess(const ShowDelegate& show, CutinType type, InDuelCard* card, float delay, float cutinDuration)
      : DelayProcess(delay), show_(show), type_(type), card_(card), cutinDuration_(cutinDuration) {}

  void onSuccess() override {
    if (show_) show_(type_, card_, cutinDuration_);
    show_.clear();
  }

 private:
  ShowDelegate show_;
  CutinType type_;
  InDuelCard* card_;  // not owned
  float cutinDuration_;
};
