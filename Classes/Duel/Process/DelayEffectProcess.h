#pragma once

#include <memory>
#include <string>

#include "Core/FastDelegate.h"
#include "Duel/Process/DelayProcess.h"

class EffectBase;
class SkillText;

// After the delay, plays its sound cue (if any), puts its skill text (if any) on the screen and
// hands the effect to its delegate, which puts it on the screen.
class DelayEffectProcess : public DelayProcess {
 public:
  using AddDelegate = FastDelegate1<EffectBase*, void>;

  DelayEffectProcess(const AddDelegate& add, EffectBase* effect, float delay);
  ~DelayEffectProcess() override;

  void setSe(const std::string& cue) { se_ = cue; }
  // A skill text shown with the effect; a later call replaces an earlier one.
  void addSkillText(std::string text, float duration);
  SkillText* getSkillText() const { return skillText_.get(); }
  void onSuccess() override;

 private:
  AddDelegate add_;
  EffectBase* effect_;  // not owned
  std::string se_;
  // Ours until handed to the scene; a process aborted before its time frees it.
  std::unique_ptr<SkillText> skillText_;
};
