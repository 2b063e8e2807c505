#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Host/PlayerScript.h"

namespace engine {

class Node;
class Scene;

// Plays a PlayerScript frame by frame: the main steps in order, and each "on" block when its scene
// is entered or its window opens (one block at a time, ahead of the main steps). A block ends early
// when its scene is left or its window closes.
class ScriptPlayer {
 public:
  // The pause between the taps of "keep tapping".
  static constexpr double KEEP_TAPPING_INTERVAL = 1.0;
  // A tap holds its finger down this many frames, so that scenes polling the touch state per frame
  // see it, as they would a finger.
  static constexpr int TAP_HOLD_FRAMES = 3;
  // A drag moves the finger from one node's centre to the other's over this many frames, then holds it
  // there for TAP_HOLD_FRAMES before lifting it.
  static constexpr int DRAG_FRAMES = 10;

  struct Window {
    std::string name;      // class name, as printed
    std::string nodeName;  // the node's own name, which a script may use instead
    const Node* node = nullptr;  // identity; only dereferenced while the window is open
  };
  // Takes a picture named `name`; false with a reason when it cannot.
  using PictureTaker = std::function<bool(const std::string& name, std::string& error)>;
  using Reporter = std::function<void(const std::string& line)>;

  explicit ScriptPlayer(PlayerScript script);

  void setPictureTaker(PictureTaker taker) { pictureTaker_ = std::move(taker); }
  void setReporter(Reporter reporter) { reporter_ = std::move(reporter); }
  // The scene at whose checkpoints the main steps stop (a run's --until); empty: checkpoints pass.
  void setStopScene(std::string scene) { stopScene_ = std::move(scene); }

  void onSceneEntered(const std::string& name);
  void onWindowOpened(const Window& window);
  void onWindowClosed(const Node* node);

  // Runs what can run in this frame; false once a step has failed.
  bool update(const std::vector<Window>& openWindows);
  const std::string& getFailure() const { return failure_; }
  // Every main step has run.
  bool isDone() const { return main_.index >= script_.getSteps().size(); }
  // A block runs or waits to run.
  bool hasPendingBlock() const { return inBlock_ || !queued_.empty(); }
  // The main steps have nothing left to do in the scene `current`: they wait for another scene (so a run
  // may end at an earlier target, whatever that scene's blocks would still do).
  bool isWaitingForOtherScene(const std::string& current) const;
  // The main step now is "wait scene `scene`".
  bool isWaitingForScene(const std::string& scene) const;
  // The main steps stand at a checkpoint in the stop scene, with no block pending.
  bool isAtCheckpoint() const;
  // The step being waited at, "script line N (subject): step", or "" when nothing is left to run.
  std::string describeWaiting() const;

  // The visible node at a path below root: the first name anywhere below root (breadth first, through
  // visible nodes only), each further name a direct child. Empty path: root. Null when not shown.
  static Node* findShownNode(Node* root, const std::string& path);

 private:
  struct Run {
    const std::vector<PlayerScript::Step>* steps = nullptr;
    std::size_t index = 0;
    const Node* window = nullptr;  // the window of a window block
    std::string subject;           // scene or window name, for messages
    double stepStart = -1;
    double lastTap = -1;
    int taps = 0;
    bool pressing = false;  // its tap's finger is down
    std::vector<Vec2> points;  // what "tap every" taps, in order
  };
  struct Finger {
    bool down = false;
    Vec2 point;
    int frames = 0;
    // A drag's way, when it is one.
    bool dragging = false;
    Vec2 from;
    Vec2 to;
  };
  enum class Outcome { DONE, ACTED, WAITING, FAILED };

  Outcome runStep(Run& run, const std::vector<Window>& openWindows);
  Node* rootOf(const Run& run) const;
  bool fail(const Run& run, const std::string& message);
  void press(Run& run, const Vec2& worldPoint);
  void queueShownBlocks();
  bool atStopScene() const;
  void release();
  static void advance(Run& run);

  PlayerScript script_;
  Run main_;
  std::deque<Run> queued_;
  Run block_;
  bool inBlock_ = false;
  Finger finger_;
  std::string failure_;
  PictureTaker pictureTaker_;
  Reporter reporter_;
  std::string stopScene_;
  std::vector<char> shownBefore_;  // per block: its node was shown when last looked at
};

}  // namespace engine
