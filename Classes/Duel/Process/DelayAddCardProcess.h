#pragma once

#include <vector>

#include "Core/FastDelegate.h"
#include "Duel/Process/DelayProcess.h"
#include "GameData/Record/FieldInfo.h"

// After the delay, puts cards on the duel field: the delegate (the field's addCard) gets a copy of
// each record, in order. The process keeps its own copies of the records.
class DelayAddCardProcess : public DelayProcess {
 public:
  using AddCardDelegate = FastDelegate1<FieldInfo&, void>;

  DelayAddCardProcess(const AddCardDelegate& addCard, std::vector<FieldInfo> records, float delay)
      : DelayProcess(delay), addCard_(addCard), records_(std::move(records)) {}

  void onSuccess() override {
    if (!addCard_) return;
    for (const FieldInfo& record : records_) {
      FieldInfo copy = record;
      addCard_(copy);
    }
  }

 private:
  AddCardDelegate addCard_;
  std::vector<FieldInfo> records_;
};
