#pragma once

#include <utility>
#include <vector>

#include "Duel/Process/DelayProcess.h"

class InDuelCharacterCard;

// After the delay, gives each listed card its value, in list order.
template <class Value>
class DelayCardValueProcess : public DelayProcess {
 public:
  using ChangeList = std::vector<std::pair<InDuelCharacterCard*, Value>>;

  DelayCardValueProcess(ChangeList changes, float delay) : DelayProcess(delay), changes_(std::move(changes)) {}

  void onSuccess() override {
    for (const auto& change : changes_) {
      if (change.first) apply(change.first, change.second);
    }
  }

 protected:
  virtual void apply(InDuelCharacterCard* card, Value value) = 0;

 private:
  ChangeList changes_;  // the cards are not owned
};
