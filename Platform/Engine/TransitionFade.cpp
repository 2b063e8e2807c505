/*
 * Adds a colour and an opacity to the base transition, which drives onProgress on each update
 * until it finishes.
 */
#include "Engine/TransitionFade.h"

#include <cmath>

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene) { return create(duration, scene, Color3B::BLACK); }

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
  auto* transition = new TransitionFade();
  if (!transition->initWithDuration(duration, scene, color)) {
    // Deleted directly, since the object has not been handed to the autorelease pool yet.
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
  if (!TransitionScene::initWithDuration(duration, scene)) return false;
  color_ = color;
  return true;
}

void TransitionFade::onProgress(float t) {
  // Rises to 1 at half time and falls again: t = 0.25 and t = 0.75 both give 0.5, which rounds to
  // opacity 128.
  float level = t <= 0.5f ? t * 2.0f : (1.0f - t) * 2.0f;
  fadeOpacity_ = static_cast<GLubyte>(std::lround(std::fmax(0.0f, std::fmin(1.0f, level)) * 255.0f));
}

}  // namespace engine
