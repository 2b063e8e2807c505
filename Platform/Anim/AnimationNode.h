#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Node.h"

namespace engine {

class AnimationData;
class LuaEngine;

// The vector-animation player node: plays the movies of an animation file frame by frame on the
// scheduler's clock and, at the frames the file names, calls Lua globals of its script and raises
// named events. A movie that reaches its last frame stops and raises "done". Nothing is drawn.
class AnimationNode : public Node {
 public:
  static const char* const ROOT_MOVIE;
  static const char* const DONE_EVENT;
  // Frames shown in one update at most, so one long frame time cannot spin the loop.
  static constexpr int MAX_FRAMES_PER_UPDATE = 240;

  using EventHandler = std::function<void()>;

  // Null (logged) when the file is missing or broken. lua may be null: frame calls are then skipped.
  // The root movie starts playing from its first frame.
  static AnimationNode* create(const std::string& filename, LuaEngine* lua);
  ~AnimationNode() override;

  void addEventHandler(const std::string& event, EventHandler handler);
  // Frames count from 1; a frame outside the movie is clamped. False for a movie the file lacks.
  bool gotoAndPlayMovie(const std::string& movie, int frame);
  void stop() { playing_ = false; }
  // Scales the animation so its stage height fills the given stage height.
  void fitForHeight(float stageWidth, float stageHeight);

  const std::string& getFilename() const { return filename_; }
  const std::string& getCurrentMovie() const { return movie_; }
  int getCurrentFrame() const { return currentFrame_; }
  bool isPlaying() const { return playing_; }
  // The text the script's instance-name global held when the node was made; passed to every call.
  const std::string& getInstanceName() const { return instanceName_; }

  void update(float dt) override;

 private:
  AnimationNode();
  bool initWithFile(const std::string& filename, LuaEngine* lua);
  void showFrame(int frame);
  void raise(const std::string& event);

  std::string filename_;
  std::unique_ptr<AnimationData> data_;
  LuaEngine* lua_ = nullptr;
  std::string instanceName_;
  bool hasInstanceName_ = false;
  std::map<std::string, std::vector<EventHandler>> handlers_;
  std::string movie_;
  int currentFrame_ = 0;
  int nextFrame_ = 1;
  float pending_ = 0;
  bool playing_ = false;
};

}  // namespace engine
