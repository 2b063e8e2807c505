/*
 * Runs a timed hand-over between two retained scenes: onEnter starts it, update swaps the scenes
 * and calls finish, and finish asks the Director for the incoming scene. Touch dispatch is off
 * from onEnter until either finish or an early onExit turns it on again.
 */
#include "Engine/TransitionScene.h"

#include "Base/Log.h"
#include "Engine/Director.h"
#include "Engine/EventDispatcher.h"

namespace engine {

namespace {
// Summed frame times can fall just short of a limit through rounding; without this slack the swap
// or the end would come a frame late.
constexpr double kTimeEpsilon = 1e-6;
}

TransitionScene* TransitionScene::create(float duration, Scene* inScene) {
  auto* scene = new TransitionScene();
  if (!scene->initWithDuration(duration, inScene)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
  if (!inScene || !Scene::init()) {
    TARVO_CHECK_LOG();
    return false;
  }
  duration_ = duration < 0 ? 0 : duration;
  safeAssign(inScene_, inScene);
  Scene* out = Director::getInstance()->getRunningScene();
  // An empty scene stands in, so outScene_ is never null after a successful init; it is not
  // running, so its exit calls are skipped.
  if (!out || out == inScene) out = Scene::create();
  safeAssign(outScene_, out);
  return true;
}

TransitionScene::~TransitionScene() {
  if (inScene_) inScene_->release();
  if (outScene_) outScene_->release();
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  if (started_) return;
  started_ = true;
  sendCleanupToOutScene_ = Director::getInstance()->isSendCleanupToScene();
  getEventDispatcher()->setEnabled(false);
  if (outScene_->isRunning()) outScene_->onExitTransitionDidStart();
  scheduleUpdate();
}

void TransitionScene::update(float dt) {
  if (finished_) return;
  elapsed_ += dt;
  if (!swapped_ && elapsed_ + kTimeEpsilon >= duration_ / 2.0) {
    swapped_ = true;
    if (outScene_->isRunning()) outScene_->onExit();
    if (!inScene_->isRunning()) inScene_->onEnter();
  }
  // A zero duration reports full progress, and swap and finish happen in the first update.
  onProgress(duration_ > 0 ? static_cast<float>(std::min(1.0, elapsed_ / duration_)) : 1.0f);
  if (elapsed_ + kTimeEpsilon >= duration_) finish();
}

void TransitionScene::onProgress(float) {}

void TransitionScene::finish() {
  // Set before replaceScene, so the onExit that follows does not take the incoming scene out
  // again.
  finished_ = true;
  unscheduleUpdate();
  inScene_->onEnterTransitionDidFinish();
  getEventDispatcher()->setEnabled(true);
  Director::getInstance()->replaceScene(inScene_);
}

void TransitionScene::onExit() {
  Scene::onExit();
  if (!finished_) {
    // Replaced before the end: leave neither scene half entered.
    finished_ = true;
    getEventDispatcher()->setEnabled(true);
    if (outScene_->isRunning()) outScene_->onExit();
    if (inScene_->isRunning()) inScene_->onExit();
  }
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  if (sendCleanupToOutScene_) outScene_->cleanup();
}

}  // namespace engine
