#include "Duel/Process/DelayEffectProcess.h"

#include "Core/SoundManager.h"

void DelayEffectProcess::onSuccess() {
  if (!se_.empty()) SoundManager::getInstance()->playSe(se_);
  if (add_) add_(effect_);
}
