#pragma once

#include <vector>

#include "Duel/Process/DelayProcess.h"
#include "GameData/GameDataType.h"

class InDuelCharacterCard;

// After the delay, adds a status icon to each card or removes it.
class DelayChangeStatusIconProcess : public DelayProcess {
 public:
  enum ChangeType : int {
    CHANGE_TYPE_ADD = 0,
    CHANGE_TYPE_REMOVE = 1,  // any value but 0 removes
  };

  DelayChangeStatusIconProcess(ChangeType change, StatusIconType icon, std::vector<InDuelCharacterCard*> cards,
                               float delay)
      : DelayProcess(delay), change_(change), icon_(icon), cards_(std::move(cards)) {}

  void onSuccess() override;

 private:
  ChangeType change_;
  StatusIconType icon_;
  std::vector<InDuelCharacterCard*> cards_;  // not owned
};
