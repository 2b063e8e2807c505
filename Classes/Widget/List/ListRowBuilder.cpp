#include "Widget/List/ListRowBuilder.h"

#include <chrono>
#include <utility>

void ListRowBuilder::start(size_t count, BuildRow build, std::function<void()> finished) {
  stop();
  count_ = count;
  if (count == 0 || !build) {
    if (finished) finished();
    return;
  }
  build_ = std::move(build);
  finished_ = std::move(finished);
}

void ListRowBuilder::stop() {
  build_ = nullptr;
  finished_ = nullptr;
  next_ = 0;
  ++generation_;
}

void ListRowBuilder::update() {
  if (!build_) return;
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double, std::milli>(FRAME_SLICE_MS));
  // Held here for the pass: a row that starts the building over (or stops it) must not free the
  // function that is running.
  BuildRow build = std::move(build_);
  build_ = nullptr;
  const unsigned generation = generation_;
  do {
    build(next_++);
    if (generation != generation_) return;
  } while (next_ < count_ && Clock::now() < end);
  if (next_ < count_) {
    build_ = std::move(build);
    return;
  }
  std::function<void()> finished = std::move(finished_);
  finished_ = nullptr;
  if (finished) finished();
}
