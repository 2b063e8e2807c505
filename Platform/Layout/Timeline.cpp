/*
 * Keeps one track's key frames sorted by index while they are added, so that lookups can search by
 * halves. Showing a frame index picks the last key frame at or before it and, for a tween, how far
 * it lies towards the next.
 */
#include "Layout/Timeline.h"

#include <algorithm>
#include <cstdint>

namespace engine {

void Timeline::addFrame(std::unique_ptr<Frame> frame) {
  if (!frame) return;
  if (dynamic_cast<EventFrame*>(frame.get())) eventTrack_ = true;
  const int index = frame->getFrameIndex();
  // Equal indices keep the order of adding: apply then shows the last one added, while frameAt
  // returns the first.
  auto pos = std::upper_bound(frames_.begin(), frames_.end(), index,
                              [](int i, const std::unique_ptr<Frame>& f) { return i < f->getFrameIndex(); });
  frames_.insert(pos, std::move(frame));
}

void Timeline::apply(Node* node, int frameIndex) const {
  if (!node || frames_.empty() || eventTrack_) return;
  auto after = std::upper_bound(frames_.begin(), frames_.end(), frameIndex,
                                [](int i, const std::unique_ptr<Frame>& f) { return i < f->getFrameIndex(); });
  if (after == frames_.begin()) return;
  const Frame* current = std::prev(after)->get();
  const Frame* next = after == frames_.end() ? nullptr : after->get();
  float percent = 0.0f;
  if (next && current->isTween()) {
    // In 64 bits: frame indices come from layout files and may lie at both ends of int's range.
    const int64_t start = current->getFrameIndex();
    const int64_t span = static_cast<int64_t>(next->getFrameIndex()) - start;
    // With key frames at 10 and 20, index 15 gives 5 / 10 = 0.5.
    percent = span > 0 ? static_cast<float>(frameIndex - start) / static_cast<float>(span) : 0.0f;
  } else {
    // Without a tween, or past the last key frame, the value is held.
    next = nullptr;
  }
  current->apply(node, next, percent);
}

const Frame* Timeline::frameAt(int frameIndex) const {
  auto it = std::lower_bound(frames_.begin(), frames_.end(), frameIndex,
                             [](const std::unique_ptr<Frame>& f, int i) { return f->getFrameIndex() < i; });
  return it != frames_.end() && (*it)->getFrameIndex() == frameIndex ? it->get() : nullptr;
}

}  // namespace engine
