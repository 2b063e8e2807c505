#pragma once

#include <string>
#include <vector>

namespace engine {

// A scripted player: a small text file of steps, one a line ("#" starts a comment).
//   wait scene NAME | wait window NAME | wait SECONDS
//   tap [PATH] | tap every NAME | tap if shown PATH | keep tapping PATH | type PATH TEXT | picture NAME
//   checkpoint   (a run whose --until scene is shown ends here)
//   drag PATH DX DY   (a finger from the node's centre moved by DX, DY: scrolls a list)
//   drag PATH to PATH (a finger carried from one node's centre to the other's over some frames)
//   timeout SECONDS   (how long the waits and taps below it wait before the run fails)
//   on scene NAME / on window NAME / on shown PATH ... end   (steps run each time that scene or window
//   appears, or that node comes into view in the scene)
class PlayerScript {
 public:
  // How long "wait scene", "wait window", "tap" and "keep tapping" wait, in game seconds, until a
  // "timeout" line sets another.
  static constexpr float DEFAULT_TIMEOUT_SECONDS = 60;

  struct Step {
    enum class Kind {
      WAIT_SCENE,
      WAIT_WINDOW,
      WAIT_SECONDS,
      TAP,
      TAP_IF_SHOWN,
      TAP_EVERY,
      KEEP_TAPPING,
      TYPE,
      PICTURE,
      CHECKPOINT,
      DRAG,
      DRAG_TO,
    };
    Kind kind = Kind::TAP;
    std::string name;  // scene, window, node path or picture name
    std::string text;  // what TYPE enters; where DRAG_TO lets go
    float seconds = 0;
    float dx = 0, dy = 0;  // how far DRAG moves the finger, in design units
    float timeout = DEFAULT_TIMEOUT_SECONDS;  // for the steps that wait for a scene, a window or a node
    int line = -1;
    std::string source;  // the line as written, for messages
  };
  struct Block {
    bool window = false;  // else a scene, or a node when `shown`
    bool shown = false;
    std::string name;
    std::vector<Step> steps;
    int line = -1;
  };

  // False with "line N: ..." when a line is not a step.
  static bool parse(const std::string& text, PlayerScript& out, std::string& error);
  static bool load(const std::string& path, PlayerScript& out, std::string& error);

  const std::vector<Step>& getSteps() const { return steps_; }
  const std::vector<Block>& getBlocks() const { return blocks_; }

 private:
  std::vector<Step> steps_;
  std::vector<Block> blocks_;
};

}  // namespace engine
