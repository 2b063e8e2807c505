/*
 * Drives one run from launch to exit code. run() hooks itself into the director, the event
 * dispatcher and the HTTP client, then alternates one script update with one frame until an end
 * condition holds or failure_ is set. Between updates the hooks feed scene, window and response
 * events back in: they keep windows_ and the target flags current, log a line and pass scene and
 * window events on to the player. failure_ decides the result, so an abnormal exit has to fill it.
 * The hooks capture this and must be gone before the object is, hence uninstall() at the end of
 * run() and in the destructor.
 */
#include "Host/HostRun.h"

#include <time.h>

#include <cstdio>
#include <unordered_set>

#include "Engine/Application.h"
#include "Engine/Director.h"
#include "Engine/EventCustom.h"
#include "Engine/EventDispatcher.h"
#include "Engine/EventListenerCustom.h"
#include "Engine/HostEvents.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "Engine/TransitionScene.h"
#include "Host/Host.h"
#include "Net/HttpClient.h"
#include "Net/HttpResponse.h"
#include "Render/PictureTaker.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "UI/TextBMFont.h"

namespace engine {

namespace {

// CPU time of the calling thread, so time spent asleep or blocked does not count. 2 s and
// 500000000 ns give 2500 ms.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Adds the whole tree below node. A transition's two scenes are walked as well, so windows in the
// scene being left still count as present while it runs. Null is accepted, as there may be no
// running scene.
void collect(const Node* node, std::unordered_set<const Node*>& out) {
  if (!node) return;
  out.insert(node);
  for (const Node* child : node->getOwnChildren()) collect(child, out);
  if (const auto* transition = dynamic_cast<const TransitionScene*>(node)) {
    collect(transition->getInScene(), out);
    collect(transition->getOutScene(), out);
  }
}

// The string a text node shows, else null.
const std::string* shownText(const Node* node) {
  if (const auto* text = dynamic_cast<const ui::Text*>(node)) return &text->getString();
  if (const auto* text = dynamic_cast<const ui::TextBMFont*>(node)) return &text->getString();
  if (const auto* label = dynamic_cast<const Label*>(node)) return &label->getString();
  return nullptr;
}

// Depth first in child order. An invisible node or a button hides its whole subtree from the
// search; a text of nothing but white space is passed over and the search goes on below it.
std::string firstTextBelow(const Node* node) {
  if (!node || !node->isVisible() || dynamic_cast<const ui::Button*>(node)) return "";
  if (const std::string* text = shownText(node)) {
    const std::size_t begin = text->find_first_not_of(" \t\r\n");
    if (begin != std::string::npos) {
      // When no line break follows, find_first_of gives npos and the huge count is cut at the end
      // of the string. "  Hello \nWorld" gives "Hello " here and "Hello" after the next line.
      const std::string line = text->substr(begin, text->find_first_of("\r\n", begin) - begin);
      return line.substr(0, line.find_last_not_of(" \t") + 1);
    }
  }
  for (const Node* child : node->getOwnChildren()) {
    std::string found = firstTextBelow(child);
    if (!found.empty()) return found;
  }
  return "";
}

}  // namespace

std::string HostRun::windowText(const Node* window) { return firstTextBelow(window); }

std::string HostRun::shownScene() {
  const Scene* scene = Director::getInstance()->getRunningScene();
  if (const auto* transition = dynamic_cast<const TransitionScene*>(scene)) {
    // A transition without an entering scene is described itself.
    if (transition->getInScene()) scene = transition->getInScene();
  }
  return Host::describeScene(scene);
}

// The reporter captures this, which is sound because a HostRun cannot be copied.
HostRun::HostRun(Application* app, const HostOptions& options, PlayerScript script)
    : app_(app), options_(options), player_(std::move(script)) {
  player_.setReporter([this](const std::string& line) { report(line); });
  player_.setStopScene(options_.until);
}

HostRun::~HostRun() { uninstall(); }

std::string HostRun::urlPath(const std::string& url) {
  std::size_t start = url.find("://");
  // The + 3 skips "://", so the search starts at the host name. Without a scheme the string is
  // taken as a path from its start; a URL that ends after the host gives "/".
  start = start == std::string::npos ? 0 : url.find('/', start + 3);
  if (start == std::string::npos) return "/";
  return url.substr(start, url.find_first_of("?#", start) - start);
}

std::vector<std::string> HostRun::getOpenWindows() const {
  std::vector<std::string> names;
  for (const auto& w : windows_) names.push_back(w.name);
  return names;
}

void HostRun::report(const std::string& line) {
  log_.push_back(line);
  const unsigned long frame = Director::getInstance()->getTotalFrames();
  if (printer_) {
    printer_(frame, line);
  } else {
    std::printf("frame %lu: %s\n", frame, line.c_str());
    std::fflush(stdout);
  }
}

// Closing stale windows first lets the player drop their blocks before onSceneEntered queues those
// of the new scene. reachedTarget_ stays set for the rest of the run, while arrivedAtTarget_ is
// cleared by the loop in run(), so a second visit to the target does not count as an arrival.
void HostRun::onSceneChanged(Scene* scene) {
  if (dynamic_cast<TransitionScene*>(scene)) return;  // only the scenes the player lands on
  pruneWindows();  // the windows left behind go before the new scene is reported
  landed_ = Host::describeScene(scene);
  if (!reachedTarget_ && !options_.until.empty() && landed_ == options_.until)
    reachedTarget_ = arrivedAtTarget_ = true;
  report("scene " + landed_);
  player_.onSceneEntered(landed_);
}

// A node already listed is ignored, so a repeated event neither logs twice nor queues the window's
// blocks twice. The player gets both the reported name and the node's name, and a script may use
// either.
void HostRun::onWindowOpened(const HostEvents::Window& opened) {
  const Node* window = opened.node;
  if (!window) return;
  for (const auto& w : windows_)
    if (w.node == window) return;
  ScriptPlayer::Window w{opened.name.empty() ? Host::describeClass(window) : opened.name, window->getName(), window};
  windows_.push_back(w);
  const std::string text = windowText(window);
  report("window " + w.name + " opened" + (text.empty() ? "" : ": " + text));
  player_.onWindowOpened(w);
}

void HostRun::onWindowClosed(const Node* window, const char* how) {
  for (auto it = windows_.begin(); it != windows_.end(); ++it) {
    if (it->node != window) continue;
    // Copied because erase destroys the entry. The iterator is invalid from then on, which is why
    // the loop returns instead of going on. A node that is not listed is ignored without a line.
    const std::string name = it->name;
    windows_.erase(it);
    report("window " + name + " " + how);
    player_.onWindowClosed(window);
    return;
  }
}

void HostRun::onResponse(const HttpResponse& response) {
  ++serverCalls_;
  const HttpRequest* request = response.getHttpRequest();
  std::string line = "server " + urlPath(request ? request->getUrl() : "") + " " +
                     std::to_string(response.getResponseCode());
  // The error text is added for failed calls that have one; a success is logged as path and code
  // alone.
  if (!response.isSucceed() && !response.getErrorBuffer().empty()) line += " (" + response.getErrorBuffer() + ")";
  report(line);
}

// A window whose node left the scene graph without closing (its scene was replaced) is no longer open.
void HostRun::pruneWindows() {
  if (windows_.empty()) return;
  std::unordered_set<const Node*> shown;
  collect(Director::getInstance()->getRunningScene(), shown);
  // Gathered first, since onWindowClosed erases from windows_ and would upset a loop over it. The
  // listed pointers are compared with the set here and not followed, so a node that no longer
  // exists does no harm.
  std::vector<const Node*> gone;
  for (const auto& w : windows_)
    if (!shown.count(w.node)) gone.push_back(w.node);
  for (const Node* node : gone) onWindowClosed(node, "gone with its scene");
}

void HostRun::describeFailure() {
  // Needed before the loop below, which reads the text of each listed node and so must not meet
  // one that has left the tree.
  pruneWindows();
  details_.clear();
  details_.push_back("running scene " + shownScene());
  for (const auto& w : windows_) {
    const std::string text = windowText(w.node);
    details_.push_back("window " + w.name + " open" + (text.empty() ? "" : ": " + text));
  }
  const std::string waiting = player_.describeWaiting();
  if (!waiting.empty()) details_.push_back("waiting at " + waiting);
}

void HostRun::install() {
  Director* director = Director::getInstance();
  // Set before the host launches, so the first scene is reported too.
  director->setSceneChangeCallback([this](Scene* scene) { onSceneChanged(scene); });
  EventDispatcher* events = director->getEventDispatcher();
  openedListener_ = events->addCustomEventListener(HostEvents::WINDOW_OPENED, [this](EventCustom* e) {
    if (const auto* window = static_cast<const HostEvents::Window*>(e->getUserData())) onWindowOpened(*window);
  });
  closedListener_ = events->addCustomEventListener(HostEvents::WINDOW_CLOSED, [this](EventCustom* e) {
    if (const auto* window = static_cast<const HostEvents::Window*>(e->getUserData()))
      onWindowClosed(window->node, "closed");
  });
  // The duel's own lines: a turn played, the result.
  auto line = [this](EventCustom* e) {
    if (const auto* text = static_cast<const std::string*>(e->getUserData())) report(*text);
  };
  turnListener_ = events->addCustomEventListener(HostEvents::DUEL_TURN, line);
  resultListener_ = events->addCustomEventListener(HostEvents::DUEL_RESULT, line);
  HttpClient::getInstance()->setResponseObserver([this](const HttpResponse& r) { onResponse(r); });
}

void HostRun::uninstall() {
  // May run twice, from run() and from the destructor: the listener pointers are nulled, so the
  // second pass removes nothing.
  Director* director = Director::getInstance();
  director->setSceneChangeCallback(nullptr);
  EventDispatcher* events = director->getEventDispatcher();
  for (EventListenerCustom* listener : {openedListener_, closedListener_, turnListener_, resultListener_})
    if (listener) events->removeEventListener(listener);
  openedListener_ = closedListener_ = turnListener_ = resultListener_ = nullptr;
  HttpClient::getInstance()->setResponseObserver(nullptr);
}

int HostRun::run() {
  install();
  Host host(app_, Size(options_.width, options_.height));
  host.setWaitForWork(true);
  Director* director = Director::getInstance();
  if (!options_.pictures.empty() && !host.enablePictures(options_.pictures)) {
    failure_ = "cannot save pictures in " + options_.pictures;
  } else if (!host.launch()) {
    failure_ = "the application did not launch";
  } else {
    // The player outlives host, a local that this lambda holds by reference, so the taker is
    // cleared again before run() returns.
    player_.setPictureTaker([&host](const std::string& name, std::string& error) {
      return host.takePicture(name, error);
    });
    while (failure_.empty()) {
      // As the target is entered, the run ends there unless the main steps wait for it, to go on in it.
      if (arrivedAtTarget_ && !player_.isWaitingForScene(options_.until)) break;
      arrivedAtTarget_ = false;
      // Runs ahead of the end tests, so they judge the script's position after this update and
      // before the next frame.
      if (!player_.update(windows_)) {
        failure_ = player_.getFailure();
        break;
      }
      const bool idle = player_.isDone() && !player_.hasPendingBlock();
      // Whether the player stands on the target now, as opposed to having been there. It turns
      // false as soon as a transition away starts, which ends the run.
      const bool reached =
          reachedTarget_ && landed_ == options_.until && !dynamic_cast<TransitionScene*>(director->getRunningScene());
      // Without a target the run ends with the script. With one, it ends on the first visit to the target,
      // once the main steps have nothing left to do there (they are done, stand at a checkpoint or wait for
      // another scene, whatever its blocks would still do), or as the target is left.
      if (options_.until.empty() ? idle
                                 : reachedTarget_ && (!reached || idle || player_.isWaitingForOtherScene(landed_) ||
                                                      player_.isAtCheckpoint()))
        break;
      // Tested after the end conditions, so a run that finishes exactly at the bound still
      // succeeds. With 100 frames allowed, the script gets one more update after the 100th frame
      // before this fails.
      if (framesRun_ >= options_.frames) {
        failure_ = reachedTarget_ || options_.until.empty()
                       ? "the script's main steps did not end in " + std::to_string(options_.frames) + " frames"
                       : options_.until + " not reached in " + std::to_string(options_.frames) + " frames";
        break;
      }
      const double cpuBefore = frameObserver_ ? threadCpuMs() : 0;
      if (host.stepFrames(1) == 0) {
        failure_ = director->isEnded() ? "the game ended" : "the frame loop is stopped";
        break;
      }
      if (frameObserver_) frameObserver_(threadCpuMs() - cpuBefore);
      ++framesRun_;
      // Keeps nodes that left the tree in this frame out of the window list given to the next
      // update.
      pruneWindows();
    }
  }
  // The last scene is pictured settled too, its calls answered, before the run's last picture.
  for (int i = 0; failure_.empty() && i < 600 && host.getPictureTaker() && host.getPictureTaker()->isSceneDue(); ++i) {
    // These frames, at most 600, run without script updates. They are counted but not held to the
    // frame bound, so getFramesRun() can exceed it.
    if (host.stepFrames(1) == 0) break;
    ++framesRun_;
    pruneWindows();
  }
  host.takeLastPicture();
  player_.setPictureTaker(nullptr);
  // Done while host still exists, as it reads the running scene and the open windows' nodes.
  if (!failure_.empty()) describeFailure();
  report("running scene " + shownScene() + " after " + std::to_string(serverCalls_) + " server calls");
  uninstall();
  return failure_.empty() ? EXIT_REACHED : EXIT_NOT_REACHED;
}

}  // namespace engine
