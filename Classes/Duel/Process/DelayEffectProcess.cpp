/*
 * Starts the sound, then the text, then the effect, passing over a part that was not set.
 */
#include "Duel/Process/DelayEffectProcess.h"

#include "Core/AddScreenElementEvent.h"
#include "Core/EventManager.h"
#include "Core/SoundManager.h"
#include "Duel/Element/SkillText.h"

DelayEffectProcess::DelayEffectProcess(const AddDelegate& add, EffectBase* effect, float delay)
    : DelayProcess(delay), add_(add), effect_(effect) {}

// Defined here because deleting the skill text needs its complete type, which the header only
// declares.
DelayEffectProcess::~DelayEffectProcess() = default;

void DelayEffectProcess::addSkillText(std::string text, float duration) {
  skillText_ = std::make_unique<SkillText>(std::move(text), duration);
}

void DelayEffectProcess::onSuccess() {
  if (!se_.empty()) SoundManager::getInstance()->playSe(se_);
  // The text leaves the process here, so getSkillText() returns null afterwards.
  if (skillText_) EventManager::getInstance()->queueEvent(new AddScreenElementEvent(skillText_.release()));
  if (add_) add_(effect_);
}
