/*
 * Drives per-frame callbacks, keyed timers and queued functions, in that order, from one update()
 * call per tick. Each target's entry is shared between a map, for lookup, and a vector, for
 * running order, so the two must change together. Removal also sets a flag on the entry, because
 * update() walks snapshots that may still hold it. The mutex covers just the function queue and
 * the background work count; everything else has to stay on the thread that calls update().
 */
#include "Engine/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times are floats summed over many frames; this keeps "30 frames of 1/60 s" at exactly 0.5 s.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// One keyed callback of a target. A delay above zero replaces the interval for the first run only;
// with no delay the first run waits one interval. With delay 1 and interval 0.5 it is due at 1,
// 1.5 and 2 seconds.
struct Scheduler::Timer {
  std::string key;
  SchedulerFunc callback;
  double interval = 0;
  double delay = 0;
  unsigned int repeat = 0;
  double elapsed = 0;
  unsigned int timesExecuted = 0;
  bool removed = false;
  bool fresh = true;  // scheduled during the current tick: waits for the next one

  bool forever() const { return repeat == REPEAT_FOREVER; }
};

// All timers of one target, which share a single paused flag.
struct Scheduler::TimerList {
  const void* target = nullptr;
  bool paused = false;
  bool removed = false;
  std::vector<std::shared_ptr<Timer>> timers;
};

struct Scheduler::UpdateEntry {
  const void* target = nullptr;
  SchedulerFunc callback;
  int priority = 0;
  bool paused = false;
  bool removed = false;
  bool fresh = true;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
  if (!callback || !target) return;
  auto& list = timersByTarget_[target];
  if (!list) {
    list = std::make_shared<TimerList>();
    list->target = target;
    // The paused argument counts only when the target's list is created; later timers take on the
    // list's current state.
    list->paused = paused;
    timerOrder_.push_back(list);
  }
  for (auto& timer : list->timers) {
    // Scheduling a key again changes the timer in place: its elapsed time and run count carry on,
    // so a new interval is measured from the last run, not from now.
    if (!timer->removed && timer->key == key) {
      timer->interval = std::max(0.0f, interval);
      timer->delay = std::max(0.0f, delay);
      timer->repeat = repeat;
      timer->callback = callback;
      return;
    }
  }
  auto timer = std::make_shared<Timer>();
  timer->key = key;
  timer->callback = callback;
  timer->interval = std::max(0.0f, interval);
  timer->delay = std::max(0.0f, delay);
  timer->repeat = repeat;
  list->timers.push_back(timer);
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                         const std::string& key) {
  schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
  auto it = timersByTarget_.find(target);
  if (it == timersByTarget_.end()) return;
  auto& timers = it->second->timers;
  for (auto t = timers.begin(); t != timers.end(); ++t) {
    if ((*t)->key == key) {
      (*t)->removed = true;
      timers.erase(t);
      break;
    }
  }
  // An emptied list is dropped along with its paused state, so the target's next schedule() starts
  // from its own paused argument.
  if (timers.empty()) {
    it->second->removed = true;
    timerOrder_.erase(std::find(timerOrder_.begin(), timerOrder_.end(), it->second));
    timersByTarget_.erase(it);
  }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  auto it = timersByTarget_.find(target);
  if (it == timersByTarget_.end()) return false;
  for (const auto& timer : it->second->timers) {
    if (timer->key == key) return true;
  }
  return false;
}

void Scheduler::schedulePerFrame(const SchedulerFunc& callback, void* target, int priority, bool paused) {
  if (!callback || !target) return;
  auto it = updateByTarget_.find(target);
  if (it != updateByTarget_.end()) {
    if (it->second->priority == priority) {
      it->second->callback = callback;
      return;
    }
    // A new priority means a new place in the order, so the entry is rebuilt; done inside a tick,
    // it next runs in the following one.
    unscheduleUpdate(target);
  }
  auto entry = std::make_shared<UpdateEntry>();
  entry->target = target;
  entry->callback = callback;
  entry->priority = priority;
  entry->paused = paused;
  // Lower priorities run first, and upper_bound puts a newcomer after its equals: adding 0 to -1,
  // 0, 5 gives -1, 0, 0, 5.
  auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                              [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
  updates_.insert(pos, entry);
  updateByTarget_[target] = entry;
}

void Scheduler::unscheduleUpdate(void* target) {
  auto it = updateByTarget_.find(target);
  if (it == updateByTarget_.end()) return;
  it->second->removed = true;
  updates_.erase(std::find(updates_.begin(), updates_.end(), it->second));
  updateByTarget_.erase(it);
}

bool Scheduler::isUpdateScheduled(const void* target) const { return updateByTarget_.count(target) != 0; }

void Scheduler::unscheduleAllForTarget(void* target) {
  unscheduleUpdate(target);
  auto it = timersByTarget_.find(target);
  if (it == timersByTarget_.end()) return;
  // A tick in progress may hold its own copy of the timer list, so each timer is flagged as well
  // as the list.
  for (auto& timer : it->second->timers) timer->removed = true;
  it->second->removed = true;
  timerOrder_.erase(std::find(timerOrder_.begin(), timerOrder_.end(), it->second));
  timersByTarget_.erase(it);
}

void Scheduler::unscheduleAll() {
  for (auto& e : updates_) e->removed = true;
  updates_.clear();
  updateByTarget_.clear();
  for (auto& list : timerOrder_) {
    list->removed = true;
    for (auto& timer : list->timers) timer->removed = true;
  }
  timerOrder_.clear();
  timersByTarget_.clear();
}

void Scheduler::pauseTarget(void* target) {
  auto u = updateByTarget_.find(target);
  if (u != updateByTarget_.end()) u->second->paused = true;
  auto t = timersByTarget_.find(target);
  if (t != timersByTarget_.end()) t->second->paused = true;
}

void Scheduler::resumeTarget(void* target) {
  auto u = updateByTarget_.find(target);
  if (u != updateByTarget_.end()) u->second->paused = false;
  auto t = timersByTarget_.find(target);
  if (t != timersByTarget_.end()) t->second->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
  auto t = timersByTarget_.find(target);
  // The timer list's flag decides when there is one; the per-frame entry is consulted only without
  // it.
  if (t != timersByTarget_.end()) return t->second->paused;
  auto u = updateByTarget_.find(target);
  return u != updateByTarget_.end() && u->second->paused;
}

void Scheduler::performFunctionInMainThread(std::function<void()> fn) {
  if (!fn) return;
  {
    std::lock_guard<std::mutex> lock(functionsMutex_);
    functions_.push_back(std::move(fn));
  }
  // Wakes waitForBackgroundWork(), which also returns when a function is waiting to be run.
  functionsChanged_.notify_all();
}

void Scheduler::removeAllFunctionsToBePerformedInMainThread() {
  std::lock_guard<std::mutex> lock(functionsMutex_);
  functions_.clear();
}

void Scheduler::beginBackgroundWork() {
  std::lock_guard<std::mutex> lock(functionsMutex_);
  ++backgroundWork_;
}

void Scheduler::endBackgroundWork() {
  {
    std::lock_guard<std::mutex> lock(functionsMutex_);
    // An unmatched end leaves the count at zero instead of below it.
    if (backgroundWork_ > 0) --backgroundWork_;
  }
  functionsChanged_.notify_all();
}

bool Scheduler::hasBackgroundWork() {
  std::lock_guard<std::mutex> lock(functionsMutex_);
  return backgroundWork_ > 0;
}

bool Scheduler::waitForBackgroundWork(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(functionsMutex_);
  // True means the work is done or a function is queued, so the caller may need to run update()
  // and wait again; false means the limit passed with neither.
  return functionsChanged_.wait_for(lock, limit, [this] { return backgroundWork_ == 0 || !functions_.empty(); });
}

void Scheduler::update(float dt) {
  // Everything present now is "not fresh"; anything added by a callback below keeps fresh and waits.
  for (auto& e : updates_) e->fresh = false;
  for (auto& list : timerOrder_) {
    for (auto& timer : list->timers) timer->fresh = false;
  }

  // Snapshots keep entries alive while callbacks reshape the live lists.
  std::vector<std::shared_ptr<UpdateEntry>> updates = updates_;
  for (auto& e : updates) {
    if (e->removed || e->paused || e->fresh) continue;
    // The copy keeps the running callback alive if it schedules itself again and so overwrites the
    // stored one.
    SchedulerFunc callback = e->callback;
    callback(dt);
  }

  std::vector<std::shared_ptr<TimerList>> lists = timerOrder_;
  for (auto& list : lists) {
    // Paused timers gather no elapsed time, so they resume with the wait they had left.
    if (list->removed || list->paused) continue;
    std::vector<std::shared_ptr<Timer>> timers = list->timers;
    for (auto& timer : timers) {
      // The flags are read again for each timer because an earlier callback in this list may have
      // removed or paused them.
      if (timer->removed || timer->fresh || list->paused) continue;
      timer->elapsed += dt;
      double wait = (timer->timesExecuted == 0 && timer->delay > 0) ? timer->delay : timer->interval;
      if (timer->elapsed + kTimeEpsilon < wait) continue;
      float passed = static_cast<float>(timer->elapsed);
      // A timer runs at most once per tick and drops whole intervals it missed. With interval 0.1
      // and a 0.35 tick it runs once, is passed 0.35, and keeps about 0.05 towards the next run. A
      // zero interval skips fmod, which has no result for a zero divisor, and runs every tick.
      timer->elapsed = timer->interval > 0 ? std::fmod(std::max(0.0, timer->elapsed - wait), timer->interval) : 0;
      ++timer->timesExecuted;
      // The repeat count excludes the first run: 0 runs once, 2 runs three times.
      bool last = !timer->forever() && timer->timesExecuted > timer->repeat;
      SchedulerFunc callback = timer->callback;  // the callback may replace or drop its own timer
      // Dropped before the call, so the callback can schedule the same key again as a new timer.
      if (last) unschedule(timer->key, const_cast<void*>(list->target));
      callback(passed);
    }
  }

  std::vector<std::function<void()>> functions;
  {
    std::lock_guard<std::mutex> lock(functionsMutex_);
    // Swapping lets the functions run without the lock, so they can queue more; those wait for the
    // next update().
    functions.swap(functions_);
  }
  for (auto& fn : functions) fn();
}

}  // namespace engine
