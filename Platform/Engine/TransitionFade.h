#pragma once

#include "Engine/Color.h"
#include "Engine/TransitionScene.h"

namespace engine {

// Fades to a colour (black by default) and back; the scenes swap at the darkest point (half time).
class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(float duration, Scene* scene);
  static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
  using TransitionScene::initWithDuration;
  bool initWithDuration(float duration, Scene* scene, const Color3B& color);

  const Color3B& getFadeColor() const { return color_; }
  // Opacity of the colour over the scenes: 0 at the start, 255 at half time, 0 at the end.
  GLubyte getFadeOpacity() const { return fadeOpacity_; }

 protected:
  TransitionFade() = default;
  void onProgress(float t) override;

 private:
  Color3B color_ = Color3B::BLACK;
  GLubyte fadeOpacity_ = 0;
};

}  // namespace engine
