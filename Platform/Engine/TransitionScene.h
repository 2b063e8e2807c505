#pragma once

#include "Engine/Scene.h"

namespace engine {

// A scene that hands over from the running scene (taken when the transition is made) to `inScene`.
// Frames, counted from the one at whose end the transition becomes the running scene:
//   that frame:                    outgoing onExitTransitionDidStart; touch dispatch off
//   first frame with t >= d / 2:   outgoing onExit, then incoming onEnter
//   first frame with t >= d:       incoming onEnterTransitionDidFinish; touch dispatch on; the incoming
//                                  scene replaces the transition at the end of that same frame
// where t is the time the transition has been running. So only one scene updates at a time, and with
// d = 0.8 s at 1/60 s the swap comes 24 frames and the end 48 frames after the start.
class TransitionScene : public Scene {
 public:
  static TransitionScene* create(float duration, Scene* inScene);
  virtual bool initWithDuration(float duration, Scene* inScene);
  ~TransitionScene() override;

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void update(float dt) override;

  Scene* getInScene() const { return inScene_; }
  Scene* getOutScene() const { return outScene_; }
  float getDuration() const { return duration_; }
  float getElapsed() const { return static_cast<float>(elapsed_); }
  bool isSwapped() const { return swapped_; }
  bool isFinished() const { return finished_; }

 protected:
  TransitionScene() = default;
  // Progress hooks for the look of subclasses; t in [0, 1].
  virtual void onProgress(float t);

 private:
  void finish();

  Scene* inScene_ = nullptr;   // retained
  Scene* outScene_ = nullptr;  // retained
  float duration_ = 0;
  double elapsed_ = 0;
  bool sendCleanupToOutScene_ = false;
  bool started_ = false;
  bool swapped_ = false;
  bool finished_ = false;
};

}  // namespace engine
