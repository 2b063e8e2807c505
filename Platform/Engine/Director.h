#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Geometry.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

// The frame loop and the scene stack, on a virtual clock: mainLoop(dt) runs exactly one frame.
// One frame: the scheduler ticks (actions first, then node updates, then keyed timers, then functions
// posted from other threads), then a pending scene change takes place, then the autorelease pool drains.
// A scene handed to run/replace/push/pop thus enters at the end of the next frame and updates from the
// frame after.
class Director {
 public:
  static Director* getInstance();

  // Back to a fresh state for tests: scenes released, schedules, actions and listeners dropped,
  // view removed, settings and clock back to defaults, pool drained.
  void reset();

  void runWithScene(Scene* scene);
  // The outgoing scene is cleaned up (actions and schedules stopped).
  void replaceScene(Scene* scene);
  // The running scene stays on the stack, paused, and is not cleaned up.
  void pushScene(Scene* scene);
  // Back to the scene below (which enters again); with nothing below, the director ends.
  void popScene();
  // Pops and fades back to the scene below with a transition built by `make(sceneBelow)`.
  void popSceneWithTransition(const std::function<Scene*(Scene*)>& make);
  template <class T>
  void popSceneWithTransition(float duration) {
    popSceneWithTransition([duration](Scene* below) -> Scene* { return T::create(duration, below); });
  }
  // Releases every scene at the start of the next frame; nothing runs after that.
  void end();
  bool isEnded() const { return ended_; }

  Scene* getRunningScene() const { return runningScene_; }
  Scene* getNextScene() const { return nextScene_; }
  size_t getSceneStackSize() const { return scenesStack_.size(); }
  bool isSendCleanupToScene() const { return sendCleanupToScene_; }
  // Called with the new running scene each time it changes (transitions included).
  void setSceneChangeCallback(std::function<void(Scene*)> callback) { sceneChangeCallback_ = std::move(callback); }

  void mainLoop(float dt);
  // One frame of the animation interval.
  void mainLoop();

  void setAnimationInterval(double interval) { animationInterval_ = interval; }
  double getAnimationInterval() const { return animationInterval_; }
  // A stopped loop runs no frame at all: mainLoop returns at once and the clock stands still.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimationRunning() const { return animating_; }
  void setDisplayStats(bool displayStats) { displayStats_ = displayStats; }
  bool isDisplayStats() const { return displayStats_; }

  // Virtual clock.
  double getTotalTime() const { return totalTime_; }
  unsigned long getTotalFrames() const { return totalFrames_; }
  float getDeltaTime() const { return deltaTime_; }

  void setOpenGLView(GLView* view);
  GLView* getOpenGLView() const { return view_; }
  // Without a view these fall back to the game's 640 x 1136 design size.
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  // Between view coordinates (origin top-left) and scene coordinates (origin bottom-left).
  Vec2 convertToGL(const Vec2& uiPoint) const;
  Vec2 convertToUI(const Vec2& glPoint) const;

  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const { return actionManager_.get(); }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

 private:
  Director();
  ~Director();

  void setNextScene();
  void purge();
  void scheduleActionManager();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<EventDispatcher> eventDispatcher_;
  GLView* view_ = nullptr;

  std::vector<Scene*> scenesStack_;  // retained
  Scene* runningScene_ = nullptr;    // retained
  Scene* nextScene_ = nullptr;       // retained
  bool sendCleanupToScene_ = false;
  bool purgePending_ = false;
  bool ended_ = false;
  std::function<void(Scene*)> sceneChangeCallback_;

  double animationInterval_ = 1.0 / 60.0;
  bool animating_ = true;
  bool displayStats_ = false;
  double totalTime_ = 0;
  unsigned long totalFrames_ = 0;
  float deltaTime_ = 0;
};

}  // namespace engine
