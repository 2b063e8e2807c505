#include "Host/Host.h"

#include <chrono>
#include <memory>

#include "Engine/Application.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Render/PictureTaker.h"
#include "Render/Renderer.h"

namespace engine {

Host::Host(Application* app, const Size& frameSize) : app_(app), frameSize_(frameSize) {}

Host::~Host() {
  if (view_) view_->release();
}

bool Host::launch() {
  if (!app_) return false;
  app_->initGLContextAttrs();
  GLView::setDefaultFrameSize(frameSize_);
  GLView* view = GLView::createWithRect("Tarvo", Rect(Vec2::ZERO, frameSize_));
  if (!view) return false;
  safeAssign(view_, view);
  Director::getInstance()->setOpenGLView(view_);
  return app_->applicationDidFinishLaunching();
}

int Host::stepFrames(int n) {
  Director* director = Director::getInstance();
  unsigned long before = director->getTotalFrames();
  for (int i = 0; i < n && !director->isEnded(); ++i) {
    if (waitForWork_ && director->isAnimationRunning())
      director->getScheduler()->waitForBackgroundWork(std::chrono::milliseconds(WORK_WAIT_LIMIT_MS));
    director->mainLoop(FRAME_TIME);
  }
  return static_cast<int>(director->getTotalFrames() - before);
}

bool Host::enablePictures(const std::string& directory) {
  pictures_ = PictureTaker::create(directory);
  return pictures_ != nullptr;
}

bool Host::takePicture(const std::string& name, std::string& error) {
  if (!pictures_) {
    error = "pictures are off (no --pictures DIR)";
    return false;
  }
  return pictures_->takePicture(name, error);
}

void Host::takeLastPicture() {
  if (pictures_) pictures_->takeLastPicture();
}

void Host::enterBackground() {
  if (app_) app_->applicationDidEnterBackground();
}

void Host::enterForeground() {
  if (app_) app_->applicationWillEnterForeground();
}

std::string Host::describeScene(const Scene* scene) {
  if (!scene) return "none";
  return scene->getName().empty() ? describeClass(scene) : scene->getName();
}

std::string Host::describeClass(const Node* node) { return Renderer::className(node); }

}  // namespace engine
