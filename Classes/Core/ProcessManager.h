#pragma once

#include <memory>
#include <vector>

#include "Core/Process.h"

// Runs a scene's processes, advanced once per frame by the frame time.
class ProcessManager {
 public:
  ProcessManager() = default;
  ~ProcessManager();
  ProcessManager(const ProcessManager&) = delete;
  ProcessManager& operator=(const ProcessManager&) = delete;

  // The manager owns the process from here on.
  void attachProcess(Process* process);
  // Failed or aborted count in the low 16 bits, succeeded-without-child count in the high 16 bits.
  int updateProcess(float dt);
  void pauseAllProcesses() { paused_ = true; }
  void unpauseAllProcesses() { paused_ = false; }
  bool isPaused() const { return paused_; }
  // immediate: onAbort and delete now; otherwise the next pass ends them.
  void abortAllProcesses(bool immediate);
  int getProcessCount() const;
  // Deletes every process, last first, without calling their hooks.
  void clearAllProcesses();

 private:
  // Takes the process out of the list and deletes it, except the one being handled by the pass:
  // its own hook may be what asked, so it is deleted when its turn is over.
  void retire(size_t index);
  // Drops the empty slots, outside a pass only.
  void compact();

  std::vector<std::unique_ptr<Process>> processes_;
  std::unique_ptr<Process> retired_;
  Process* current_ = nullptr;
  bool paused_ = false;
};
