#pragma once

#include <cstddef>
#include <functional>

// Builds a long list's rows over frames: each update() builds rows, at least one, until its slice of the
// frame is used up, so that thousands of entries never hold up one frame and the screen keeps answering
// touches while the rest of the list comes in.
class ListRowBuilder {
 public:
  // What one frame may spend on rows, in milliseconds: well within a quarter of a 60 Hz frame.
  static constexpr double FRAME_SLICE_MS = 2.0;

  using BuildRow = std::function<void(size_t index)>;

  // Drops any building under way and starts on rows 0 .. count - 1; `finished` runs after the last one
  // (at once, from here, when count is 0).
  void start(size_t count, BuildRow build, std::function<void()> finished = {});
  // Drops the building under way; `finished` is not called.
  void stop();
  // Once a frame: builds the next rows.
  void update();

  bool isBuilding() const { return next_ < count_ && static_cast<bool>(build_); }
  size_t getBuiltCount() const { return next_; }
  size_t getRowCount() const { return count_; }

 private:
  BuildRow build_;
  std::function<void()> finished_;
  size_t count_ = 0;
  size_t next_ = 0;
  unsigned generation_ = 0;
};
