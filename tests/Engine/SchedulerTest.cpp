/*
 * Ticks a scheduler owned by the fixture in fixed steps of 1/60 s and checks which callbacks run
 * on which tick. A timer is found by its target address together with a string key, while a
 * per-frame update belongs to a target and has a priority. Callbacks record into locals of the
 * test, which are compared after a known number of ticks. The cases cover intervals, repeats and
 * delays, pausing, schedules changed from inside a callback, and a function posted by another
 * thread.
 */
#include <string>
#include <thread>
#include <vector>

#include "Engine/EngineTest.h"
#include "Engine/Scheduler.h"

using engine::REPEAT_FOREVER;
using engine::Scheduler;

namespace {

class SchedulerTest : public EngineTest {
 protected:
  // Advances only through tick() and firingFrames(), so callbacks holding references to a test's
  // locals do not run once those locals are gone.
  Scheduler scheduler;
  int target = 0;  // any address serves as a target
  void tick(int frames) {
    for (int i = 0; i < frames; ++i) scheduler.update(1.0f / 60.0f);
  }
};

// Frames (1-based, 1/60 s each) on which a timer fires.
std::vector<int> firingFrames(Scheduler& s, void* target, float interval, unsigned repeat, float delay, int frames) {
  std::vector<int> fired;
  // Declared outside the loop because the callback captures it by reference and reads the current
  // tick number from it.
  int frame = 0;
  s.schedule([&](float) { fired.push_back(frame); }, target, interval, repeat, delay, false, "k");
  for (frame = 1; frame <= frames; ++frame) s.update(1.0f / 60.0f);
  // Frees the key for the next case and drops the callback, which refers to the local `fired`. A
  // timer that has used up its repeats is already gone by now, and the call then has nothing to
  // remove.
  s.unschedule("k", target);
  return fired;
}

TEST_F(SchedulerTest, IntervalRepeatAndDelay) {
  struct Case {
    float interval;
    unsigned repeat;
    float delay;
    std::vector<int> frames;
  };
  // The repeat value counts runs after the first, so 2 gives three runs. In the last row the delay
  // of 0.05 s is three ticks and the first run comes right then, on tick 3, without waiting for
  // the interval too; the others follow two ticks apart, on 5 and 7.
  const Case cases[] = {
      {0.0f, REPEAT_FOREVER, 0.0f, {1, 2, 3, 4, 5, 6, 7, 8}},  // every frame
      {1.0f / 30.0f, REPEAT_FOREVER, 0.0f, {2, 4, 6, 8}},      // every 2nd frame, no drift from float sums
      {0.05f, 1, 0.0f, {3, 6}},                                // repeat 1 = two runs
      {0.0f, 0, 0.05f, {3}},                                   // once after a delay
      {1.0f / 30.0f, 2, 0.05f, {3, 5, 7}},                     // delay, then the interval
  };
  for (const Case& c : cases) {
    EXPECT_EQ(firingFrames(scheduler, &target, c.interval, c.repeat, c.delay, 8), c.frames)
        << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay;
  }
}

TEST_F(SchedulerTest, FinishedTimerIsUnscheduled) {
  int runs = 0;
  scheduler.schedule([&](float) { ++runs; }, &target, 0.0f, 0, 0.0f, false, "once");
  // A timer counts as scheduled at once, before the first tick.
  EXPECT_TRUE(scheduler.isScheduled("once", &target));
  tick(3);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(scheduler.isScheduled("once", &target));
}

TEST_F(SchedulerTest, PauseAndResumeTarget) {
  int runs = 0, updates = 0;
  // This shorter form takes no repeat or delay and keeps firing; interval 0 means on each tick.
  scheduler.schedule([&](float) { ++runs; }, &target, 0.0f, false, "k");
  scheduler.schedulePerFrame([&](float) { ++updates; }, &target, 0, false);
  tick(1);
  // Pausing goes by target and holds both the keyed timer and the per-frame update.
  scheduler.pauseTarget(&target);
  EXPECT_TRUE(scheduler.isTargetPaused(&target));
  tick(3);
  scheduler.resumeTarget(&target);
  tick(1);
  // One run before the pause and one after it: the three paused ticks are not made up.
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(updates, 2);

  // Scheduled paused: nothing until resumed.
  int other = 0, otherRuns = 0;
  // The key "k" is in use already, but for another target, so the two timers stay apart.
  scheduler.schedule([&](float) { ++otherRuns; }, &other, 0.0f, true, "k");
  tick(2);
  EXPECT_EQ(otherRuns, 0);
}

TEST_F(SchedulerTest, CallbacksMayChangeSchedulesDuringTheTick) {
  std::vector<std::string> log;
  int a = 0, b = 0;
  // `self` drops itself after its second run; `adder` schedules a new timer that waits a frame;
  // `killer` unschedules b's timer, which comes later in this tick and must not run.
  int selfRuns = 0;
  scheduler.schedule(
      [&](float) {
        log.push_back("self");
        // True on tick 2, so "self" is missing from tick 3.
        if (++selfRuns == 2) scheduler.unschedule("self", &a);
      },
      &a, 0.0f, false, "self");
  scheduler.schedule(
      [&](float) {
        log.push_back("adder");
        // The callback goes on using its captures after dropping its own timer, so the scheduler
        // must keep a function alive while it is running.
        scheduler.unschedule("adder", &a);
        scheduler.schedule([&](float) { log.push_back("added"); }, &a, 0.0f, false, "added");
      },
      &a, 0.0f, false, "adder");
  scheduler.schedule(
      [&](float) {
        log.push_back("killer");
        scheduler.unscheduleAllForTarget(&b);
      },
      &a, 0.0f, 0, 0.0f, false, "killer");
  scheduler.schedule([&](float) { log.push_back("victim"); }, &b, 0.0f, false, "victim");
  tick(1);
  EXPECT_EQ(log, (std::vector<std::string>{"self", "adder", "killer"}));
  log.clear();
  tick(2);
  // Tick 2 gives "self" and "added", tick 3 "added" alone. The killer had repeat 0 and ran just
  // once.
  EXPECT_EQ(log, (std::vector<std::string>{"self", "added", "added"}));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrder) {
  std::vector<int> order;
  int t1 = 0, t2 = 0, t3 = 0;
  // Scheduled first but with the highest number: lower priorities run earlier, so the order is t2
  // (-1), t3 (0), t1 (5).
  scheduler.schedulePerFrame([&](float) { order.push_back(1); }, &t1, 5, false);
  scheduler.schedulePerFrame([&](float) { order.push_back(2); }, &t2, -1, false);
  scheduler.schedulePerFrame(
      [&](float) {
        order.push_back(3);
        scheduler.unscheduleUpdate(&t1);  // later in this tick: skipped
      },
      &t3, 0, false);
  tick(1);
  EXPECT_EQ(order, (std::vector<int>{2, 3}));
}

TEST_F(SchedulerTest, FunctionsFromOtherThreadsRunAtTheEndOfTheTick) {
  std::vector<std::string> log;
  scheduler.schedule([&](float) { log.push_back("timer"); }, &target, 0.0f, false, "k");
  std::thread worker([&] { scheduler.performFunctionInMainThread([&] { log.push_back("posted"); }); });
  // Joining first guarantees that the function is queued before the tick. It then runs inside
  // update() on the test's thread, so the log needs no lock.
  worker.join();
  tick(1);
  EXPECT_EQ(log, (std::vector<std::string>{"timer", "posted"}));
}

}  // namespace
