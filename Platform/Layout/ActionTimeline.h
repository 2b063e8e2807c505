#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Action.h"
#include "Layout/Timeline.h"

namespace engine {

// A named frame range of a timeline (start and end inclusive).
struct AnimationInfo {
  std::string name;
  int startIndex = 0;
  int endIndex = 0;
};

// The animation of a layout file, run as an action on the node whose subtree it animates. Tracks
// bind to the subtree's nodes by their extension data's action tag, looked up at every shown frame,
// so nodes added or removed in between are safe. It never finishes on its own; it plays only when told.
class ActionTimeline : public Action {
 public:
  static ActionTimeline* create();

  void play(const std::string& animationName, bool loop);
  void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
  void gotoFrameAndPlay(int startIndex, bool loop);
  void gotoFrameAndPause(int frameIndex);
  void pause();
  void resume();
  bool isPlaying() const { return playing_; }
  bool isLooping() const { return loop_; }

  int getCurrentFrame() const { return currentFrame_; }
  int getStartFrame() const { return startFrame_; }
  int getEndFrame() const { return endFrame_; }
  int getDuration() const { return duration_; }
  void setDuration(int duration) { duration_ = duration; }
  float getTimeSpeed() const { return timeSpeed_; }
  void setTimeSpeed(float speed) { timeSpeed_ = speed; }
  float getFrameRate() const { return frameRate_; }
  // At most 1000 fps: a step walks every frame it passes, so a huge rate from a layout file would never end.
  void setFrameRate(float fps) { frameRate_ = fps > 0.0f ? std::min(fps, 1000.0f) : 60.0f; }

  void addAnimationInfo(const AnimationInfo& info);
  void removeAnimationInfo(const std::string& name);
  bool IsAnimationInfoExists(const std::string& name) const;
  // Null when the name is unknown.
  const AnimationInfo* getAnimationInfo(const std::string& name) const;
  std::vector<std::string> getAnimationNames() const;

  void addTimeline(std::unique_ptr<Timeline> timeline);
  size_t getTimelineCount() const { return timelines_.size(); }

  // Runs each time the play head reaches the end frame of what is playing.
  void setLastFrameCallFunc(std::function<void()> fn) { lastFrameFn_ = std::move(fn); }
  void clearLastFrameCallFunc() { lastFrameFn_ = nullptr; }
  // Runs with every key frame the play head reaches while playing (event frames among them).
  void setFrameEventCallFunc(std::function<void(Frame*)> fn) { frameEventFn_ = std::move(fn); }
  void clearFrameEventCallFunc() { frameEventFn_ = nullptr; }

  ActionTimeline* clone() const override;
  bool isDone() const override { return false; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;

 private:
  ActionTimeline() = default;
  void showFrame(int frameIndex, bool report);
  void reachEnd();

  std::vector<std::shared_ptr<const Timeline>> timelines_;
  std::multimap<int, const Timeline*> byTag_;
  std::map<std::string, AnimationInfo> animations_;
  std::function<void()> lastFrameFn_;
  std::function<void(Frame*)> frameEventFn_;

  int duration_ = 0;
  int startFrame_ = 0;
  int endFrame_ = 0;
  int currentFrame_ = 0;
  float timeSpeed_ = 1.0f;
  float frameRate_ = 60.0f;
  double time_ = 0.0;
  bool playing_ = false;
  bool loop_ = false;
  bool startPending_ = false;
  unsigned generation_ = 0;  // bumped by every play, goto and pause so a hook may redirect the play head
};

}  // namespace engine
