#include "Render/PictureTaker.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "Base/Log.h"
#include "Engine/ActionInterval.h"
#include "Engine/ActionManager.h"
#include "Engine/Director.h"
#include "Engine/EventCustom.h"
#include "Engine/EventDispatcher.h"
#include "Engine/EventListenerCustom.h"
#include "Engine/HostEvents.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Engine/TextureCache.h"
#include "Engine/TransitionScene.h"
#include "Files/FileUtils.h"
#include "Layout/ActionTimeline.h"
#include "Net/HttpClient.h"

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

// A server call, a download or a picture loading in the background that the running scene still waits for.
bool callsInFlight() {
  return HttpClient::getInstance()->getPendingCount() > 0 ||
         Director::getInstance()->getScheduler()->hasBackgroundWork() ||
         TextureCache::getInstance()->hasPendingAsyncLoads();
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
  openingListener_ = dispatcher->addCustomEventListener(HostEvents::WINDOW_OPENING, [this](EventCustom* event) {
    const auto* window = static_cast<const HostEvents::Window*>(event->getUserData());
    if (window && window->node && window->waiting) {
      window->node->retain();
      waiting_.push_back(window->node);
    }
    onWindowOpening(window ? window->node : nullptr);
  });
  openingListener_->retain();
  // After every node update, whoever drives the frames.
  Director::getInstance()->getScheduler()->schedulePerFrame([this](float) { onFrame(); }, this, INT_MAX, false);
}

PictureTaker::~PictureTaker() {
  // The director's reset may have dropped both already; removing them again does nothing.
  Director* director = Director::getInstance();
  director->getScheduler()->unscheduleUpdate(this);
  director->getEventDispatcher()->removeEventListener(windowListener_);
  windowListener_->release();
  director->getEventDispatcher()->removeEventListener(openingListener_);
  openingListener_->release();
  if (dueWindow_) dueWindow_->release();
  releaseHeldBack();
  for (Pending& window : fadeWindows_) window.window->release();
  for (Node* window : waiting_) window->release();
}

bool PictureTaker::isAnimating(const Node* root, const std::vector<Node*>& skipped) {
  if (!root) return false;
  for (const Node* skip : skipped)
    if (root == skip) return false;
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
    if (isAnimating(child, skipped)) return true;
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

bool PictureTaker::isSettling(bool shownOnly) const {
  const auto* fade = dynamic_cast<const TransitionScene*>(Director::getInstance()->getRunningScene());
  return sceneDue_ || (fade && (!shownOnly || fade->isSwapped()));
}

bool PictureTaker::isWaitingShown() {
  // Connecting windows that have gone are forgotten.
  std::vector<Node*> shown;
  for (Node* window : waiting_) {
    if (window->isVisible() && window->getParent()) {
      shown.push_back(window);
    } else {
      window->release();
    }
  }
  waiting_.swap(shown);
  return !waiting_.empty();
}

bool PictureTaker::isSceneDue() const {
  // A scene that has just taken its place is due before this taker has seen it.
  return isSettling(false) || Director::getInstance()->getRunningScene() != lastScene_;
}

void PictureTaker::onWindowOpening(Node* window) {
  // A window that starts to open while the scene settles (a help page, a notice, the connecting window), or
  // in a scene that is still to come, is left out of the scene's picture; it has its own.
  if (!window) return;
  const Node* top = window;
  while (top->getParent()) top = top->getParent();
  if (!isSettling(false) && top == Director::getInstance()->getRunningScene()) return;
  for (const Node* held : heldBack_)
    if (held == window) return;
  window->retain();
  heldBack_.push_back(window);
}

void PictureTaker::releaseHeldBack() {
  for (Node* window : heldBack_) window->release();
  heldBack_.clear();
}

void PictureTaker::takeScenePicture() {
  sceneDue_ = false;
  // Drawn as the scene was before the held-back windows began to open.
  std::vector<Node*> hidden;
  for (Node* window : heldBack_) {
    if (window->isVisible()) {
      window->setVisible(false);
      hidden.push_back(window);
    }
  }
  std::string error;
  save("", error);
  for (Node* window : hidden) window->setVisible(true);
  releaseHeldBack();
  flushPending();
}

void PictureTaker::flushPending() {
  // What was pictured while the scene settled, in order.
  std::vector<Pending> waiting;
  waiting.swap(pending_);
  std::string error;
  for (Pending& picture : waiting) write(*picture.renderer, picture.file, error);
}

void PictureTaker::onWindowOpened(Node* window, const std::string& name) {
  // One that opened in a fade is pictured once the fade is over.
  if (window && dynamic_cast<const TransitionScene*>(Director::getInstance()->getRunningScene())) {
    window->retain();
    fadeWindows_.push_back(Pending{nullptr, name, window});
    return;
  }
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
  const double now = director->getTotalTime();
  if (running != lastScene_) {
    // A scene that goes before it settled is pictured as it leaves.
    if (sceneDue_) takeScenePicture();
    lastScene_ = running;
    // A transition ends with its incoming scene taking its place, which is when the fade is over.
    const bool landed = running && !dynamic_cast<const TransitionScene*>(running);
    if (landed) {
      // Windows opened during the fade belong to the scene that has landed; others went with theirs.
      std::vector<Node*> kept;
      for (Node* window : heldBack_) {
        const Node* top = window;
        while (top->getParent()) top = top->getParent();
        if (top == running) {
          kept.push_back(window);
        } else {
          window->release();
        }
      }
      heldBack_.swap(kept);
    }
    sceneDue_ = landed;
    landedAt_ = callsEndedAt_ = now;
    std::vector<Pending> opened;
    opened.swap(fadeWindows_);
    for (Pending& window : opened) {
      if (landed && window.window->isVisible() && window.window->getParent())
        onWindowOpened(window.window, window.file);
      window.window->release();
    }
  }
  if (!sceneDue_) return;
  if (callsInFlight() || isWaitingShown()) {
    callsEndedAt_ = now;
    if (now - landedAt_ < CALLS_WAIT_SECONDS) return;
  } else if (now - callsEndedAt_ < QUIET_SECONDS) {
    // Its first calls, and each call that follows another, go out within a few frames.
    return;
  }
  if (isAnimating(running, heldBack_) && now - callsEndedAt_ < OPENING_WAIT_SECONDS) return;
  takeScenePicture();
}

bool PictureTaker::takePicture(const std::string& name, std::string& error) { return save(name, error); }

bool PictureTaker::takeLastPicture() {
  std::string error;
  if (sceneDue_) takeScenePicture();
  flushPending();
  return save("end", error, false);
}

bool PictureTaker::save(const std::string& suffix, std::string& error, bool deferrable) {
  Director* director = Director::getInstance();
  const Scene* scene = shownScene(director->getRunningScene());
  const Size size = director->getWinSize();
  const int width = static_cast<int>(std::lround(size.width));
  const int height = static_cast<int>(std::lround(size.height));
  std::string file = fileNamePart(sceneName(scene));
  if (!suffix.empty()) file += "-" + fileNamePart(suffix);
  // While the scene settles its own picture comes first: what is pictured meanwhile is drawn now and
  // saved after it.
  if (deferrable && !suffix.empty() && isSettling(true)) {
    auto renderer = std::make_unique<Renderer>(width, height);
    renderer->drawScene(director->getRunningScene());
    pending_.push_back(Pending{std::move(renderer), file});
    return true;
  }
  if (!renderer_ || renderer_->getWidth() != width || renderer_->getHeight() != height) {
    renderer_ = std::make_unique<Renderer>(width, height);
  }
  renderer_->drawScene(director->getRunningScene());
  return write(*renderer_, file, error);
}

bool PictureTaker::write(Renderer& picture, const std::string& file, std::string& error) {
  char order[16];
  std::snprintf(order, sizeof order, "%03d", count_ + 1);
  const std::string path = directory_ + order + "-" + file + ".png";
  if (!picture.writePng(path, error)) {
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
