#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One animation file (the JSON format of AnimationFormat.md): the stage, the frame rate and the
// movies with what happens at their frames.
class AnimationData {
 public:
  struct FrameCall {
    int frame;
    std::string function;  // a Lua global
  };
  struct FrameEvent {
    int frame;
    std::string event;  // raised to the node's handlers of that name
  };
  struct Movie {
    int frames = 1;
    std::vector<FrameCall> calls;    // in file order
    std::vector<FrameEvent> events;  // in file order
  };

  static constexpr float DEFAULT_FRAME_RATE = 30;
  static constexpr float MAX_FRAME_RATE = 240;
  static constexpr int MAX_FRAMES = 100000;

  // Reads a file found through the file search paths; null with the reason in error when it is
  // missing or does not follow the format.
  static std::unique_ptr<AnimationData> load(const std::string& filename, std::string& error);
  static std::unique_ptr<AnimationData> parse(const std::string& text, std::string& error);

  float getFrameRate() const { return frameRate_; }
  float getStageWidth() const { return stageWidth_; }
  float getStageHeight() const { return stageHeight_; }
  const std::string& getInstanceNameGlobal() const { return instanceNameGlobal_; }
  // Null for a movie the file does not have.
  const Movie* getMovie(const std::string& name) const;

 private:
  float frameRate_ = DEFAULT_FRAME_RATE;
  float stageWidth_ = 0;
  float stageHeight_ = 0;
  std::string instanceNameGlobal_;
  std::map<std::string, Movie> movies_;
};

}  // namespace engine
