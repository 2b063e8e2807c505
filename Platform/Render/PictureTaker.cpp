#include "Render/PictureTaker.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "Base/Log.h"
#include "Engine/Director.h"
#include "Engine/EventCustom.h"
#include "Engine/EventDispatcher.h"
#include "Engine/EventListenerCustom.h"
#include "Engine/HostEvents.h"
#include "Engine/Scheduler.h"
#include "Engine/Scene.h"
#include "Engine/TransitionScene.h"
#include "Engine/ActionInterval.h"
#include "Engine/ActionManager.h"
#include "Layout/ActionTimeline.h"
#include "Files/FileUtils.h"

namespace engine {

namespace {

// What a scene is called in file names: its node name, else its class name.
std::string sceneName(const Scene* scene) {
  if (!scene) return "none";
  return scene->getName().empty() ? Renderer::className(scene) : scene->getName();
}

// The scene a player sees: the one a transition is showing, not the transition itself.
const Scene* shownScene(const Scene* scene) {
  const auto* transition = dynamic_cast<const TransitionScene*>(scene);
  if (!transition) return scene;
  return transition->isSwapped() ? transition->getInScene() : transition->getOutScene();
}

}  // namespace

std::unique_ptr<PictureTaker> PictureTaker::create(const std::string& directory) {
  if (directory.empty()) {
    log("PictureTaker: no directory given for pictures");
    return nullptr;
  }
  FileUtils* files = FileUtils::getInstance();
  if (!files->isDirectoryExist(directory) && !files->createDirectory(directory)) {
    log("PictureTaker: cannot make the picture directory %s", directory.c_str());
    return nullptr;
  }
  return std::unique_ptr<PictureTaker>(new PictureTaker(directory));
}

PictureTaker::PictureTaker(const std::string& directory)
    : directory_(directory.back() == '/' ? directory : directory + "/") {
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  windowListener_ = dispatcher->addCustomEventListener(HostEvents::WINDOW_OPENED, [this](EventCustom* event) {
    const auto* window = static_cast<const HostEvents::Window*>(event->getUserData());
    Node* node = window ? window->node : nullptr;
    std::string name = window ? window->name : std::string();
    if (name.empty()) name = node ? Renderer::className(node) : "window";
    onWindowOpened(node, name);
  });
  windowListener_->retain();
  // After every node update, whoever drives the frames.
  Director::getInstance()->getScheduler()->schedulePerFrame([this](float) { onFrame(); }, this, INT_MAX, false);
}

PictureTaker::~PictureTaker() {
  // The director's reset may have dropped both already; removing them again does nothing.
  Director* director = Director::getInstance();
  director->getScheduler()->unscheduleUpdate(this);
  director->getEventDispatcher()->removeEventListener(windowListener_);
  windowListener_->release();
  if (dueWindow_) dueWindow_->release();
}

bool PictureTaker::isAnimating(const Node* root) {
  if (!root) return false;
  const ActionManager* actions = root->getActionManager();
  if (actions) {
    for (const Action* action : actions->getActionsOfTarget(root)) {
      if (const auto* timeline = dynamic_cast<const ActionTimeline*>(action)) {
        if (timeline->isPlaying() && !timeline->isLooping()) return true;
      } else if (!dynamic_cast<const RepeatForever*>(action) && !action->isDone()) {
        return true;
      }
    }
  }
  for (const Node* child : root->getOwnChildren())
    if (isAnimating(child)) return true;
  return false;
}

bool PictureTaker::isCoveredByAnimation(const Node* node) {
  for (const Node* child = node; child && child->getParent(); child = child->getParent()) {
    for (const Node* sibling : child->getParent()->getOwnChildren()) {
      const bool over = sibling->getLocalZOrder() > child->getLocalZOrder() ||
                        (sibling->getLocalZOrder() == child->getLocalZOrder() &&
                         sibling->getOrderOfArrival() > child->getOrderOfArrival());
      if (over && sibling->isVisible() && isAnimating(sibling)) return true;
    }
  }
  return false;
}

void PictureTaker::onWindowOpened(Node* window, const std::string& name) {
  // The opening animation has just ended: the window shows as it will stay, unless something over it
  // (a connecting window still closing) has yet to go.
  if (dueWindow_) takeWindowPicture();
  if (window && isCoveredByAnimation(window)) {
    window->retain();
    dueWindow_ = window;
    dueName_ = name;
    windowOpenedAt_ = Director::getInstance()->getTotalTime();
    return;
  }
  std::string error;
  takePicture(name, error);
}

void PictureTaker::takeWindowPicture() {
  Node* window = dueWindow_;
  dueWindow_ = nullptr;
  std::string error;
  takePicture(dueName_, error);
  window->release();
}

void PictureTaker::onFrame() {
  Director* director = Director::getInstance();
  // A window that starts to go (its closing animation plays) is pictured as it is rather than not at all.
  if (dueWindow_ && (!isCoveredByAnimation(dueWindow_) || !dueWindow_->getParent() || !dueWindow_->isVisible() ||
                     isAnimating(dueWindow_) || director->getTotalTime() - windowOpenedAt_ >= OPENING_WAIT_SECONDS)) {
    takeWindowPicture();
  }
  const Scene* running = director->getRunningScene();
  if (running != lastScene_) {
    lastScene_ = running;
    // A transition ends with its incoming scene taking its place, which is when the fade is over.
    sceneDue_ = running && !dynamic_cast<const TransitionScene*>(running);
    landedAt_ = director->getTotalTime();
  }
  if (!sceneDue_) return;
  if (isAnimating(running) && director->getTotalTime() - landedAt_ < OPENING_WAIT_SECONDS) return;
  sceneDue_ = false;
  std::string error;
  save("", error);
}

bool PictureTaker::takePicture(const std::string& name, std::string& error) { return save(name, error); }

bool PictureTaker::takeLastPicture() {
  std::string error;
  return save("end", error);
}

bool PictureTaker::save(const std::string& suffix, std::string& error) {
  Director* director = Director::getInstance();
  const Scene* scene = shownScene(director->getRunningScene());
  const Size size = director->getWinSize();
  const int width = static_cast<int>(std::lround(size.width));
  const int height = static_cast<int>(std::lround(size.height));
  if (!renderer_ || renderer_->getWidth() != width || renderer_->getHeight() != height) {
    renderer_ = std::make_unique<Renderer>(width, height);
  }
  renderer_->drawScene(director->getRunningScene());

  char order[16];
  std::snprintf(order, sizeof order, "%03d", count_ + 1);
  std::string file = std::string(order) + "-" + fileNamePart(sceneName(scene));
  if (!suffix.empty()) file += "-" + fileNamePart(suffix);
  const std::string path = directory_ + file + ".png";
  if (!renderer_->writePng(path, error)) {
    log("PictureTaker: cannot save %s: %s", path.c_str(), error.c_str());
    return false;
  }
  ++count_;
  lastPath_ = path;
  return true;
}

std::string PictureTaker::fileNamePart(const std::string& text) {
  std::string part;
  for (unsigned char c : text) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.';
    part += keep ? static_cast<char>(c) : '_';
  }
  // No hidden files, no "..": a name always stays one file inside the directory.
  if (part.empty() || part[0] == '.') part.insert(part.begin(), '_');
  return part.substr(0, 80);
}

}  // namespace engine
