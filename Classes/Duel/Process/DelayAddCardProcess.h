#pragma once

#include <vector>

#include "Duel/Process/DelayProcess.h"
#include "GameData/Record/FieldInfo.h"

class DuelBackground;

// After the delay, puts cards on the duel field: the field's addCard gets a copy of each record,
// in order. The process keeps its own copies of the records.
class DelayAddCardProcess : public DelayProcess {
 public:
  DelayAddCardProcess(DuelBackground* field, std::vector<FieldInfo> records, float delay)
      : DelayProcess(delay), field_(field), records_(std::move(records)) {}

  void onSuccess() override;

 private:
  DuelBackground* field_;  // not owned
  std::vector<FieldInfo> records_;
};
