#pragma once

#include <string>

#include "Core/FastDelegate.h"
#include "Duel/Process/DelayProcess.h"

class EffectBase;

// After the delay, plays its sound cue (if any) and hands the effect to its delegate, which puts
// it on the screen.
class DelayEffectProcess : public DelayProcess {
 public:
  using AddDelegate = FastDelegate1<EffectBase*, void>;

  DelayEffectProcess(const AddDelegate& add, EffectBase* effect, float delay)
      : DelayProcess(delay), add_(add), effect_(effect) {}

  void setSe(const std::string& cue) { se_ = cue; }
  void onSuccess() override;

 private:
  AddDelegate add_;
  EffectBase* effect_;  // not owned
  std::string se_;
};
