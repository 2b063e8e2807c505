/*
 * Leaves the timing to DelayProcess and adds a delegate that runs from onSuccess(); without a
 * delegate the wait simply ends.
 */
#pragma once

#include "Core/FastDelegate.h"
#include "Duel/Process/DelayProcess.h"

// Waits, then calls its delegate once.
class WaitProcess : public DelayProcess {
 public:
  explicit WaitProcess(float duration) : DelayProcess(duration) {}

  void setCallback(const FastDelegate0<void>& callback) { callback_ = callback; }
  void onSuccess() override {
    if (callback_) callback_();
  }

 private:
  FastDelegate0<void> callback_;
};
