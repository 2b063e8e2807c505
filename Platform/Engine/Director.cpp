/*
 * Runs one frame per mainLoop call and applies scene changes at the end of it. The run, replace,
 * push and pop calls only edit scenesStack_ and set nextScene_; setNextScene later does the exit,
 * cleanup and enter calls. The stack, runningScene_ and nextScene_ each hold their own reference,
 * so a scene popped from the stack survives until the switch. end only sets a flag, and the next
 * mainLoop purges everything.
 */
#include "Engine/Director.h"

#include "Base/Log.h"
#include "Engine/ActionManager.h"
#include "Engine/AutoreleasePool.h"
#include "Engine/EventDispatcher.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Engine/TransitionScene.h"

namespace engine {

namespace {
const Size kDefaultWinSize(640, 1136);
}

Director* Director::getInstance() {
  // Lives for the process: nodes released during static destruction still reach their scheduler.
  static Director* director = new Director();
  return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
  scheduleActionManager();
}

Director::~Director() = default;

void Director::scheduleActionManager() {
  // The manager's address also serves as the key of this schedule, and the pointer is captured raw
  // because the director owns both objects.
  ActionManager* manager = actionManager_.get();
  scheduler_->schedulePerFrame([manager](float dt) { manager->update(dt); }, manager, Scheduler::PRIORITY_SYSTEM,
                               false);
}

void Director::reset() {
  purge();
  safeAssign(view_, static_cast<GLView*>(nullptr));
  GLView::setDefaultFrameSize(kDefaultWinSize);
  AutoreleasePool::getInstance()->drain();
  actionManager_->removeAllActions();
  scheduler_->unscheduleAll();
  scheduler_->removeAllFunctionsToBePerformedInMainThread();
  // The action tick is a schedule itself, so it is registered again after the wipe; otherwise
  // actions would stand still after a reset.
  scheduleActionManager();
  eventDispatcher_->removeAllEventListeners();
  eventDispatcher_->setEnabled(true);
  AutoreleasePool::getInstance()->drain();
  sceneChangeCallback_ = nullptr;
  sendCleanupToScene_ = false;
  purgePending_ = false;
  ended_ = false;
  animationInterval_ = 1.0 / 60.0;
  animating_ = true;
  displayStats_ = false;
  totalTime_ = 0;
  totalFrames_ = 0;
  deltaTime_ = 0;
}

void Director::runWithScene(Scene* scene) {
  if (!scene || runningScene_ || !scenesStack_.empty()) {
    TARVO_CHECK_LOG();
    return;
  }
  pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    TARVO_CHECK_LOG();
    return;
  }
  if (scenesStack_.empty()) {
    pushScene(scene);
    return;
  }
  sendCleanupToScene_ = true;
  // Retained before the old top is released, so replacing a scene with itself cannot destroy it.
  scene->retain();
  scenesStack_.back()->release();
  scenesStack_.back() = scene;
  safeAssign(nextScene_, scene);
}

void Director::pushScene(Scene* scene) {
  if (!scene) {
    TARVO_CHECK_LOG();
    return;
  }
  sendCleanupToScene_ = false;
  scene->retain();
  scenesStack_.push_back(scene);
  safeAssign(nextScene_, scene);
}

void Director::popScene() {
  if (scenesStack_.empty()) return;
  scenesStack_.back()->release();
  scenesStack_.pop_back();
  // With no scene left there is nothing to switch to; the running scene stays until the next frame
  // purges it.
  if (scenesStack_.empty()) {
    end();
    return;
  }
  sendCleanupToScene_ = true;
  safeAssign(nextScene_, scenesStack_.back());
}

void Director::popSceneWithTransition(const std::function<Scene*(Scene*)>& make) {
  if (scenesStack_.size() <= 1) {
    popScene();
    return;
  }
  scenesStack_.back()->release();
  scenesStack_.pop_back();
  Scene* below = scenesStack_.back();
  Scene* transition = make ? make(below) : nullptr;
  if (!transition) transition = below;
  sendCleanupToScene_ = true;
  // The transition takes over the slot of the scene below. That scene's stack reference is dropped
  // only after make has run, so make can still retain it; if transition is below itself, the
  // retain and release cancel out.
  transition->retain();
  scenesStack_.back() = transition;
  below->release();
  safeAssign(nextScene_, transition);
}

void Director::end() { purgePending_ = true; }

void Director::purge() {
  purgePending_ = false;
  safeAssign(nextScene_, static_cast<Scene*>(nullptr));
  if (runningScene_) {
    Scene* scene = runningScene_;
    // Cleared before the exit callbacks, so getRunningScene already returns null while they run.
    runningScene_ = nullptr;
    if (scene->isRunning()) {
      scene->onExitTransitionDidStart();
      scene->onExit();
    }
    scene->cleanup();
    scene->release();
  }
  std::vector<Scene*> stack;
  stack.swap(scenesStack_);
  for (Scene* scene : stack) {
    scene->cleanup();
    scene->release();
  }
  ended_ = true;
}

void Director::setNextScene() {
  Scene* next = nextScene_;
  nextScene_ = nullptr;  // the reference moves to runningScene_
  // Both types are read before any release, since the running scene may be destroyed below.
  bool runningIsTransition = dynamic_cast<TransitionScene*>(runningScene_) != nullptr;
  bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;
  // Happens when a push and a pop fall in the same frame: the scene never left, so only the extra
  // reference is given back.
  if (next == runningScene_) {
    next->release();
    return;
  }
  // When a transition comes in, the outgoing scene is neither exited nor cleaned up here.
  if (runningScene_ && !nextIsTransition) {
    runningScene_->onExitTransitionDidStart();
    runningScene_->onExit();
    if (sendCleanupToScene_) runningScene_->cleanup();
  }
  if (runningScene_) runningScene_->release();
  runningScene_ = next;
  // A finished transition has already brought its incoming scene in.
  if (!runningIsTransition || !next->isRunning()) {
    next->onEnter();
    next->onEnterTransitionDidFinish();
  }
  if (sceneChangeCallback_) sceneChangeCallback_(runningScene_);
}

void Director::mainLoop(float dt) {
  // Tested before animating_, so end() takes effect even while the loop is stopped. This frame
  // does not advance the clock.
  if (purgePending_) {
    purge();
    AutoreleasePool::getInstance()->clear();
    return;
  }
  if (ended_ || !animating_) return;
  deltaTime_ = dt;
  totalTime_ += dt;
  ++totalFrames_;
  scheduler_->update(dt);
  // Comes after the scheduler tick, so a change requested during the tick takes place in the same
  // frame.
  if (nextScene_) setNextScene();
  AutoreleasePool::getInstance()->clear();
}

void Director::mainLoop() { mainLoop(static_cast<float>(animationInterval_)); }

void Director::setOpenGLView(GLView* view) { safeAssign(view_, view); }

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : kDefaultWinSize; }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : kDefaultWinSize; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2::ZERO; }

// Mirrors y on the design height: at 1136 high, y 100 becomes 1036, and convertToUI turns it back
// into 100.
Vec2 Director::convertToGL(const Vec2& uiPoint) const { return Vec2(uiPoint.x, getWinSize().height - uiPoint.y); }

Vec2 Director::convertToUI(const Vec2& glPoint) const { return Vec2(glPoint.x, getWinSize().height - glPoint.y); }

}  // namespace engine
