#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/HostEvents.h"
#include "Host/HostOptions.h"
#include "Host/ScriptPlayer.h"

namespace engine {

class Application;
class EventListenerCustom;
class HttpResponse;
class Node;
class Scene;

// One headless run of the game: launches the application on a Host, plays the script, and reports one
// line per scene change, window opened or closed and server call, until the script's main steps are done
// or, with a target scene, until its first visit ends: as it is entered, or, when the main steps wait for
// it, once they have nothing left to do there; or until a step fails, the game ends or the frame bound is hit.
class HostRun {
 public:
  static constexpr int EXIT_REACHED = 0;
  static constexpr int EXIT_NOT_REACHED = 1;

  // Each reported line with the frame it happened in.
  using Printer = std::function<void(unsigned long frame, const std::string& line)>;

  HostRun(Application* app, const HostOptions& options, PlayerScript script);
  ~HostRun();
  HostRun(const HostRun&) = delete;
  HostRun& operator=(const HostRun&) = delete;

  // Without a printer the lines go to stdout as "frame N: line".
  void setPrinter(Printer printer) { printer_ = std::move(printer); }
  // Called after each frame with the CPU time the main thread spent in it, in milliseconds (benchmarks).
  using FrameObserver = std::function<void(double cpuMs)>;
  void setFrameObserver(FrameObserver observer) { frameObserver_ = std::move(observer); }

  // Runs to the end; EXIT_REACHED when the target scene was reached, else EXIT_NOT_REACHED with the
  // reason in getFailure(). The last line reported names the running scene and the number of server calls.
  int run();

  const std::vector<std::string>& getLog() const { return log_; }
  const std::string& getFailure() const { return failure_; }
  // After a run that failed: what was on screen and where the script stood, one line each ("running
  // scene S", "window W open: first line of its text", "waiting at script line N (...): step").
  const std::vector<std::string>& getFailureDetails() const { return details_; }
  // Names of the windows open now, in the order they opened.
  std::vector<std::string> getOpenWindows() const;
  int getFramesRun() const { return framesRun_; }

  // The path of a URL ("http://host:port/api/a/b?x" -> "/api/a/b").
  static std::string urlPath(const std::string& url);
  // The first line of the first text shown in a window, its buttons' captions left out; "" when none.
  static std::string windowText(const Node* window);
  // The scene a player sees: the landed scene, or during a transition the scene being entered.
  static std::string shownScene();

 private:
  void report(const std::string& line);
  void onSceneChanged(Scene* scene);
  void onWindowOpened(const HostEvents::Window& window);
  void onWindowClosed(const Node* window, const char* how);
  void onResponse(const HttpResponse& response);
  void pruneWindows();
  void describeFailure();
  void install();
  void uninstall();

  Application* app_;
  HostOptions options_;
  ScriptPlayer player_;
  Printer printer_;
  FrameObserver frameObserver_;
  std::vector<std::string> log_;
  std::vector<ScriptPlayer::Window> windows_;
  std::string failure_;
  std::vector<std::string> details_;
  std::string landed_;            // name of the last scene landed on
  bool reachedTarget_ = false;    // the --until scene was landed on
  bool arrivedAtTarget_ = false;  // ... in the frame just run, for the first time
  EventListenerCustom* openedListener_ = nullptr;
  EventListenerCustom* closedListener_ = nullptr;
  EventListenerCustom* turnListener_ = nullptr;
  EventListenerCustom* resultListener_ = nullptr;
  int framesRun_ = 0;
  int serverCalls_ = 0;  // answers (or failures) of the API and data servers
};

}  // namespace engine
