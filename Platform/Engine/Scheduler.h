#pragma once

#include <chrono>
#include <climits>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using SchedulerFunc = std::function<void(float)>;

// Repeat count that never runs out.
constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;

// Drives per-target updates (every frame, ordered by priority) and keyed timers.
// Callbacks may schedule or unschedule anything, themselves included, while the scheduler ticks:
// what is added during a tick first runs on the next one, what is removed never runs again.
class Scheduler {
 public:
  // Priority of the engine's own per-frame work (actions), which runs before any node update.
  static constexpr int PRIORITY_SYSTEM = INT_MIN;

  Scheduler();
  ~Scheduler();

  // Advances everything by dt, then runs the functions posted from other threads.
  void update(float dt);

  // Keyed timer: first call after `delay` (or after `interval` when delay is 0), then every `interval`
  // seconds; runs repeat + 1 times in all (REPEAT_FOREVER: until unscheduled). Interval 0 means every frame.
  // Scheduling an existing key of the target changes its timing.
  void schedule(const SchedulerFunc& callback, void* target, float interval, unsigned int repeat, float delay,
                bool paused, const std::string& key);
  void schedule(const SchedulerFunc& callback, void* target, float interval, bool paused, const std::string& key);
  void unschedule(const std::string& key, void* target);
  bool isScheduled(const std::string& key, const void* target) const;

  // Per-frame update of a target; lower priority runs first, equal priority in order of scheduling.
  void schedulePerFrame(const SchedulerFunc& callback, void* target, int priority, bool paused);
  template <class T>
  void scheduleUpdate(T* target, int priority, bool paused) {
    schedulePerFrame([target](float dt) { target->update(dt); }, target, priority, paused);
  }
  void unscheduleUpdate(void* target);
  bool isUpdateScheduled(const void* target) const;

  void unscheduleAllForTarget(void* target);
  void unscheduleAll();

  void pauseTarget(void* target);
  void resumeTarget(void* target);
  bool isTargetPaused(const void* target) const;

  // Thread-safe: queues fn to run on the main thread at the end of the next update().
  void performFunctionInMainThread(std::function<void()> fn);
  void removeAllFunctionsToBePerformedInMainThread();

  // Thread-safe count of work running on other threads that will post back here (an HTTP transfer,
  // an asset update), so that a host can wait for it instead of running frames past it.
  void beginBackgroundWork();
  void endBackgroundWork();
  bool hasBackgroundWork();
  // Blocks while background work runs and nothing is queued for the main thread, at most `limit`;
  // true when something is queued or no work is left.
  bool waitForBackgroundWork(std::chrono::milliseconds limit);

  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

 private:
  struct Timer;
  struct TimerList;
  struct UpdateEntry;

  std::vector<std::shared_ptr<UpdateEntry>> updates_;  // sorted by priority, stable
  std::unordered_map<const void*, std::shared_ptr<UpdateEntry>> updateByTarget_;
  std::unordered_map<const void*, std::shared_ptr<TimerList>> timersByTarget_;
  std::vector<std::shared_ptr<TimerList>> timerOrder_;  // targets in order of first schedule

  std::mutex functionsMutex_;
  std::vector<std::function<void()>> functions_;
  std::condition_variable functionsChanged_;
  int backgroundWork_ = 0;  // guarded by functionsMutex_
};

}  // namespace engine
