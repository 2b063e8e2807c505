/*
 * Drives a process manager with scripted processes that log their hooks, then compares the log and
 * the result of each pass. updateProcess() packs two counts into one int: successes in the upper
 * 16 bits, failures and aborts in the lower. A process that succeeds hands over to its attached
 * child, while a failed or aborted one takes its pending child down with it. The manager frees the
 * processes attached to it, so the log is declared before the manager and outlives the deletes
 * written on destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/ProcessManager.h"

namespace {

// A scripted process: ends itself after a number of updates with the given state, and records its hooks.
class ScriptedProcess : public Process {
 public:
  // updates is the number of onUpdate() calls before the process ends itself with the state end;
  // with 0 it already ends in onInit(). The log is not owned and must outlive the process.
  ScriptedProcess(std::string name, std::vector<std::string>* log, int updates = 1, State end = STATE_SUCCEEDED)
      : name_(std::move(name)), log_(log), updatesLeft_(updates), end_(end) {}
  // Logged from the destructor, so a test sees when the memory is freed as well as which hooks
  // ran.
  ~ScriptedProcess() override { log_->push_back(name_ + ".delete"); }

  void onInit() override {
    // The base hook goes first, so that no state it sets can replace end_ below.
    Process::onInit();
    log_->push_back(name_ + ".init");
    if (updatesLeft_ == 0) setState(end_);
  }
  void onUpdate(float) override {
    log_->push_back(name_ + ".update");
    // The count drops before the test: with 2 updates the first leaves 1 and goes on, the second
    // leaves 0 and ends the process.
    if (--updatesLeft_ <= 0) setState(end_);
  }
  void onSuccess() override { log_->push_back(name_ + ".success"); }
  void onFail() override { log_->push_back(name_ + ".fail"); }
  void onAbort() override { log_->push_back(name_ + ".abort"); }

 private:
  std::string name_;
  std::vector<std::string>* log_;
  int updatesLeft_;
  State end_;
};

using Log = std::vector<std::string>;

// Failures and aborts of a pass; high() gives the successes. A result of 1 << 16 therefore means
// one success and no failure.
int low(int r) { return r & 0xFFFF; }
int high(int r) { return (r >> 16) & 0xFFFF; }

}  // namespace

TEST(ProcessTest, StatePredicates) {
  Log log;
  ScriptedProcess p("p", &log);
  struct Case {
    Process::State state;
    bool alive, dead, removed, paused;
  } cases[] = {
      {Process::STATE_UNINITIALIZED, false, false, false, false}, {Process::STATE_REMOVED, false, false, true, false},
      {Process::STATE_RUNNING, true, false, false, false},        {Process::STATE_PAUSED, true, false, false, true},
      {Process::STATE_SUCCEEDED, false, true, false, false},      {Process::STATE_FAILED, false, true, false, false},
      {Process::STATE_ABORTED, false, true, false, false},
  };
  for (const Case& c : cases) {
    // The process is not attached to a manager, so the state changes only through this call.
    p.setState(c.state);
    EXPECT_EQ(p.isAlive(), c.alive) << c.state;
    EXPECT_EQ(p.isDead(), c.dead) << c.state;
    EXPECT_EQ(p.isRemoved(), c.removed) << c.state;
    EXPECT_EQ(p.isPaused(), c.paused) << c.state;
  }
}

TEST(ProcessManagerTest, SucceedingInInitSkipsUpdate) {
  Log log;
  ProcessManager pm;
  pm.attachProcess(new ScriptedProcess("a", &log, 0));
  // The process ends in onInit(), so its success and its deletion follow in the same pass with no
  // update between them.
  EXPECT_EQ(high(pm.updateProcess(0.1f)), 1);
  EXPECT_EQ(log, (Log{"a.init", "a.success", "a.delete"}));
  EXPECT_EQ(pm.getProcessCount(), 0);
}

TEST(ProcessManagerTest, ChainRunsOneAfterAnother) {
  Log log;
  ProcessManager pm;
  auto* a = new ScriptedProcess("a", &log);
  Process::attachChild(a, new ScriptedProcess("b", &log));
  // A second child does not replace the first: c goes to the end of the chain and waits for b.
  Process::attachChild(a, new ScriptedProcess("c", &log));
  pm.attachProcess(a);

  // a is the last of the list, so its child waits for the next pass.
  EXPECT_EQ(pm.updateProcess(0.1f), 0);
  EXPECT_EQ(log, (Log{"a.init", "a.update", "a.success", "a.delete"}));
  log.clear();
  EXPECT_EQ(pm.updateProcess(0.1f), 0);
  EXPECT_EQ(log, (Log{"b.init", "b.update", "b.success", "b.delete"}));
  log.clear();
  // Only the end of the chain counts as a success. a and b succeeded too, but their passes
  // returned 0 because a child was still to follow.
  EXPECT_EQ(pm.updateProcess(0.1f), 1 << 16);
  EXPECT_EQ(log, (Log{"c.init", "c.update", "c.success", "c.delete"}));
  EXPECT_EQ(pm.getProcessCount(), 0);
}

TEST(ProcessManagerTest, ChildOfNonLastProcessRunsInSamePass) {
  Log log;
  ProcessManager pm;
  auto* a = new ScriptedProcess("a", &log);
  Process::attachChild(a, new ScriptedProcess("b", &log));
  pm.attachProcess(a);
  pm.attachProcess(new ScriptedProcess("x", &log, 2));
  // b joins the list behind x when a succeeds. As x is still ahead, the pass goes on and reaches b
  // as well, giving the order a, x, b.
  pm.updateProcess(0.1f);
  EXPECT_EQ(log, (Log{"a.init", "a.update", "a.success", "a.delete", "x.init", "x.update", "b.init", "b.update",
                      "b.success", "b.delete"}));
}

TEST(ProcessManagerTest, FailuresCountLowAndFreeTheirPendingChild) {
  Log log;
  ProcessManager pm;
  auto* f = new ScriptedProcess("f", &log, 1, Process::STATE_FAILED);
  Process::attachChild(f, new ScriptedProcess("child", &log));
  pm.attachProcess(f);
  pm.attachProcess(new ScriptedProcess("g", &log, 1, Process::STATE_ABORTED));
  pm.attachProcess(new ScriptedProcess("s", &log, 1));
  int r = pm.updateProcess(0.1f);
  // f and g make 2. The child is aborted too but is not counted, as it never became a running
  // process.
  EXPECT_EQ(low(r), 2);
  EXPECT_EQ(high(r), 1);
  // The child gets its abort hook without an init, and only after its parent has been deleted.
  EXPECT_EQ(log, (Log{"f.init", "f.update", "f.fail", "f.delete", "child.abort", "child.delete", "g.init", "g.update",
                      "g.abort", "g.delete", "s.init", "s.update", "s.success", "s.delete"}));
}

TEST(ProcessManagerTest, PausedManagerCallsNothing) {
  Log log;
  ProcessManager pm;
  // Two updates, one on each side of the pause. The final log has no second init, so the process
  // resumes where it was.
  pm.attachProcess(new ScriptedProcess("a", &log, 2));
  pm.updateProcess(0.1f);
  pm.pauseAllProcesses();
  log.clear();
  EXPECT_EQ(pm.updateProcess(0.1f), 0);
  EXPECT_TRUE(log.empty());
  pm.unpauseAllProcesses();
  EXPECT_EQ(pm.updateProcess(0.1f), 1 << 16);
  EXPECT_EQ(log, (Log{"a.update", "a.success", "a.delete"}));
}

TEST(ProcessManagerTest, AbortAllDeferredOrImmediate) {
  Log log;
  ProcessManager pm;
  pm.attachProcess(new ScriptedProcess("a", &log, 5));
  pm.attachProcess(new ScriptedProcess("b", &log, 5));
  pm.updateProcess(0.1f);
  pm.attachProcess(new ScriptedProcess("new", &log));  // never initialised: left alone
  log.clear();

  // A deferred abort calls no hook itself; the abort hooks and deletions follow in the next pass.
  pm.abortAllProcesses(false);
  EXPECT_TRUE(log.empty());
  int r = pm.updateProcess(0.1f);
  // Only a and b count as aborted. "new" starts, updates and succeeds normally in this same pass.
  EXPECT_EQ(low(r), 2);
  EXPECT_EQ(log,
            (Log{"a.abort", "a.delete", "b.abort", "b.delete", "new.init", "new.update", "new.success", "new.delete"}));

  log.clear();
  auto* c = new ScriptedProcess("c", &log, 5);
  Process::attachChild(c, new ScriptedProcess("cc", &log));
  pm.attachProcess(c);
  pm.updateProcess(0.1f);
  log.clear();
  // The immediate form runs the hooks and frees the processes before it returns, pending children
  // included.
  pm.abortAllProcesses(true);
  EXPECT_EQ(log, (Log{"c.abort", "c.delete", "cc.abort", "cc.delete"}));  // the child never ran
  EXPECT_EQ(pm.getProcessCount(), 0);
}

TEST(ProcessManagerTest, ClearCallsNoHookButAbortsPendingChildren) {
  Log log;
  {
    ProcessManager pm;
    auto* a = new ScriptedProcess("a", &log, 5);
    Process::attachChild(a, new ScriptedProcess("ac", &log));
    pm.attachProcess(a);
    pm.attachProcess(new ScriptedProcess("b", &log, 5));
    pm.updateProcess(0.1f);
    log.clear();
    pm.clearAllProcesses();
    // The list is freed from back to front, so b goes before a. Neither gets a hook, but the
    // pending child ac is aborted once its parent is gone.
    EXPECT_EQ(log, (Log{"b.delete", "a.delete", "ac.abort", "ac.delete"}));
    EXPECT_EQ(pm.getProcessCount(), 0);

    pm.attachProcess(new ScriptedProcess("d", &log));
    // Empties the log while d is still attached, so that what follows can only come from leaving
    // the scope.
    log.clear();
  }
  EXPECT_EQ(log, (Log{"d.delete"}));  // the manager's destructor clears too
}

namespace {

// Hooks that tear the manager down from inside a pass.
class ClearingProcess : public Process {
 public:
  // The manager is not owned. With immediateAbort the process calls abortAllProcesses(true) from
  // its own onUpdate(), otherwise clearAllProcesses().
  ClearingProcess(ProcessManager* pm, bool immediateAbort, Log* log) : pm_(pm), abort_(immediateAbort), log_(log) {}
  ~ClearingProcess() override { log_->push_back("clearing.delete"); }
  void onUpdate(float) override {
    if (abort_) {
      pm_->abortAllProcesses(true);
    } else {
      pm_->clearAllProcesses();
    }
  }
  void onAbort() override { log_->push_back("clearing.abort"); }

 private:
  ProcessManager* pm_;
  bool abort_;
  Log* log_;
};

}  // namespace

TEST(ProcessManagerTest, HookMayAbortOrClearEverything) {
  // The process that asked is freed once its own turn is over, never under its own feet.
  struct Case {
    bool immediateAbort;
    int countAfter;
    Log log;
  } cases[] = {
      // b is not initialised yet when the abort comes, so it is left to run.
      {true,
       1,
       {"a.init", "a.update", "a.abort", "a.delete", "clearing.abort", "clearing.delete", "b.init", "b.update"}},
      {false, 0, {"a.init", "a.update", "b.delete", "a.delete", "clearing.delete"}},
  };
  for (const Case& c : cases) {
    Log log;
    // Declared after the log, so it is destroyed first. In the abort case b is still attached
    // then, and its deletion is logged only after the comparison below.
    ProcessManager pm;
    pm.attachProcess(new ScriptedProcess("a", &log, 5));
    pm.attachProcess(new ClearingProcess(&pm, c.immediateAbort, &log));
    pm.attachProcess(new ScriptedProcess("b", &log, 5));
    pm.updateProcess(0.1f);
    EXPECT_EQ(log, c.log) << c.immediateAbort;
    EXPECT_EQ(pm.getProcessCount(), c.countAfter) << c.immediateAbort;
  }
}
