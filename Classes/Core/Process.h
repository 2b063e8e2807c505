#pragma once

#include <memory>

// One timed step of a presentation. A process may carry a child that takes its place in the
// manager when it succeeds, so chains play one step after another.
class Process {
 public:
  enum State {
    STATE_UNINITIALIZED = 0,
    STATE_REMOVED = 1,
    STATE_RUNNING = 2,
    STATE_PAUSED = 3,
    STATE_SUCCEEDED = 4,
    STATE_FAILED = 5,
    STATE_ABORTED = 6,
  };

  Process() = default;
  // A child still held here never ran: it is aborted and freed with this process.
  virtual ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  virtual void onInit() { state_ = STATE_RUNNING; }
  virtual void onUpdate(float dt) = 0;
  virtual void onSuccess() {}
  virtual void onFail() {}
  virtual void onAbort() {}

  State getState() const { return state_; }
  void setState(State state) { state_ = state; }
  bool isAlive() const { return state_ == STATE_RUNNING || state_ == STATE_PAUSED; }
  bool isDead() const { return state_ == STATE_SUCCEEDED || state_ == STATE_FAILED || state_ == STATE_ABORTED; }
  bool isRemoved() const { return state_ == STATE_REMOVED; }
  bool isPaused() const { return state_ == STATE_PAUSED; }

  inline void succeed();

  Process* peekChild() const { return child_.get(); }
  // Hands the child over to the caller and clears the link (null when there is none).
  Process* removeChild() { return child_.release(); }

  // Appends next at the end of head's chain; the chain owns it from then on.
  static void attachChild(Process* head, Process* next);

 private:
  State state_ = STATE_UNINITIALIZED;
  std::unique_ptr<Process> child_;
};

void logProcessCheck(const char* function, int line);

inline void Process::succeed() {
  if (!isAlive()) logProcessCheck(__func__, __LINE__);
  state_ = STATE_SUCCEEDED;
}
