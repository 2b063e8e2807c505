#pragma once

#include "Core/Process.h"

// Base of the steps that wait and then apply one change in onSuccess(): an update succeeds once the
// delay has passed, then the frame time is added, so a delay of 0 succeeds at the first update.
class DelayProcess : public Process {
 public:
  explicit DelayProcess(float delay) : delay_(delay) {}

  void onUpdate(float dt) override {
    if (delay_ <= elapsed_) succeed();
    elapsed_ += dt;
  }

  float getDelay() const { return delay_; }

 private:
  float delay_;
  float elapsed_ = 0;
};
