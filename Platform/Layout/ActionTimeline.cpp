/*
 * Moves a play head over whole frames and applies the matching tracks to the nodes at and below
 * the target. The goto calls set the position and show it at once without reporting; step then
 * turns elapsed time into frame advances, showing and reporting each. Hooks run in the middle of
 * this and may redirect playback, so code that has run one stops when the generation counter has
 * changed.
 */
#include "Layout/ActionTimeline.h"

#include <algorithm>

#include "Engine/Node.h"
#include "Layout/ObjectExtensionData.h"

namespace engine {

ActionTimeline* ActionTimeline::create() {
  auto* timeline = new ActionTimeline();
  timeline->autorelease();
  return timeline;
}

void ActionTimeline::play(const std::string& animationName, bool loop) {
  const AnimationInfo* info = getAnimationInfo(animationName);
  if (!info) return;
  gotoFrameAndPlay(info->startIndex, info->endIndex, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, bool loop) { gotoFrameAndPlay(startIndex, duration_, loop); }

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop) {
  ++generation_;
  startFrame_ = startIndex;
  // An end before the start gives a one-frame range: 10 to 5 plays as 10 to 10.
  endFrame_ = std::max(startIndex, endIndex);
  currentFrame_ = startIndex;
  loop_ = loop;
  time_ = 0.0;
  playing_ = true;
  // The next step reports the first frame's keys, so hooks set right after this call still hear
  // them.
  startPending_ = true;
  showFrame(currentFrame_, false);
}

void ActionTimeline::gotoFrameAndPause(int frameIndex) {
  ++generation_;
  currentFrame_ = frameIndex;
  playing_ = false;
  startPending_ = false;
  time_ = 0.0;
  showFrame(currentFrame_, false);
}

// Leaves the elapsed time and a pending first report in place, so resume carries on exactly there.
void ActionTimeline::pause() {
  ++generation_;
  playing_ = false;
}

void ActionTimeline::resume() { playing_ = true; }

void ActionTimeline::addAnimationInfo(const AnimationInfo& info) { animations_[info.name] = info; }

void ActionTimeline::removeAnimationInfo(const std::string& name) { animations_.erase(name); }

bool ActionTimeline::IsAnimationInfoExists(const std::string& name) const { return animations_.count(name) > 0; }

const AnimationInfo* ActionTimeline::getAnimationInfo(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : &it->second;
}

std::vector<std::string> ActionTimeline::getAnimationNames() const {
  std::vector<std::string> names;
  for (const auto& entry : animations_) names.push_back(entry.first);
  return names;
}

void ActionTimeline::addTimeline(std::unique_ptr<Timeline> timeline) {
  if (!timeline) return;
  duration_ = std::max(duration_, timeline->getLastFrameIndex());
  std::shared_ptr<const Timeline> shared(std::move(timeline));
  // The index holds bare pointers; the shared owner in timelines_ keeps them valid, in clones too.
  byTag_.emplace(shared->getActionTag(), shared.get());
  timelines_.push_back(std::move(shared));
}

// Tracks are shared, not copied. Hooks, range and play state stay behind, so a clone starts idle.
ActionTimeline* ActionTimeline::clone() const {
  auto* copy = ActionTimeline::create();
  copy->timelines_ = timelines_;
  copy->byTag_ = byTag_;
  copy->animations_ = animations_;
  copy->duration_ = duration_;
  copy->timeSpeed_ = timeSpeed_;
  copy->frameRate_ = frameRate_;
  return copy;
}

void ActionTimeline::startWithTarget(Node* target) { Action::startWithTarget(target); }

void ActionTimeline::showFrame(int frameIndex, bool report) {
  if (!target_ || byTag_.empty()) return;
  // Key frames reported after the walk: a hook may change the tree.
  std::vector<const Frame*> reached;
  std::vector<Node*> pending{target_};
  while (!pending.empty()) {
    Node* node = pending.back();
    pending.pop_back();
    if (const ObjectExtensionData* data = ObjectExtensionData::get(node)) {
      auto range = byTag_.equal_range(data->getActionTag());
      for (auto it = range.first; it != range.second; ++it) {
        it->second->apply(node, frameIndex);
        if (report) {
          if (const Frame* key = it->second->frameAt(frameIndex)) reached.push_back(key);
        }
      }
    }
    // Pushed in reverse so that the stack visits siblings first to last, each parent before its
    // children.
    const auto& children = node->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
  }
  if (!report || reached.empty()) return;
  const unsigned generation = generation_;
  for (const Frame* key : reached) {
    if (!frameEventFn_) break;
    auto fn = frameEventFn_;
    fn(const_cast<Frame*>(key));
    if (generation != generation_) break;
  }
}

void ActionTimeline::reachEnd() {
  // Cleared before the hook runs, so that a play call inside the hook is not undone.
  if (!loop_) playing_ = false;
  if (lastFrameFn_) {
    auto fn = lastFrameFn_;  // the hook may clear or replace itself
    fn();
  }
}

void ActionTimeline::step(float dt) {
  if (!playing_) return;
  retain();  // a hook may remove the node and with it this action
  const unsigned generation = generation_;
  if (startPending_) {
    startPending_ = false;
    showFrame(currentFrame_, true);
    // A one-frame range is already at its end here.
    if (generation == generation_ && currentFrame_ >= endFrame_) reachEnd();
  }
  if (generation == generation_) {
    time_ += static_cast<double>(dt) * timeSpeed_;
    const double interval = 1.0 / frameRate_;
    // The tolerance keeps rounding from costing a frame. At 60 fps a step of 0.05 s walks three
    // frames.
    while (playing_ && generation == generation_ && time_ + 1e-6 >= interval) {
      time_ -= interval;
      if (currentFrame_ >= endFrame_) {
        // A finished run that is resumed stops again here, without a second end call.
        if (!loop_) {
          playing_ = false;
          break;
        }
        // The end frame keeps its full interval before the wrap: looping 0 to 2 shows 0, 1, 2, 0.
        currentFrame_ = startFrame_;
      } else {
        ++currentFrame_;
      }
      showFrame(currentFrame_, true);
      if (generation != generation_) break;
      if (currentFrame_ >= endFrame_) reachEnd();
    }
  }
  release();
}

}  // namespace engine
