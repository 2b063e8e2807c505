#pragma once

#include <memory>
#include <vector>

#include "Layout/Frame.h"

namespace engine {

class Node;

// The key frames of one property for the nodes of one action tag, sorted by frame index.
class Timeline {
 public:
  explicit Timeline(int actionTag) : actionTag_(actionTag) {}

  int getActionTag() const { return actionTag_; }
  void addFrame(std::unique_ptr<Frame> frame);
  const std::vector<std::unique_ptr<Frame>>& getFrames() const { return frames_; }
  bool isEventTrack() const { return eventTrack_; }
  int getLastFrameIndex() const { return frames_.empty() ? 0 : frames_.back()->getFrameIndex(); }

  // Shows the track's value at frameIndex on node (nothing before its first key frame).
  void apply(Node* node, int frameIndex) const;
  // The key frame exactly at frameIndex, or null.
  const Frame* frameAt(int frameIndex) const;

 private:
  int actionTag_;
  bool eventTrack_ = false;
  std::vector<std::unique_ptr<Frame>> frames_;
};

}  // namespace engine
