/*
 * Runs a list of owned processes one pass at a time: start, update, then the end hook that fits
 * the state, with a succeeded process's child joining the list. Hooks may change the list while a
 * pass walks it, so slots are emptied during the pass and squeezed out afterwards. current_ marks
 * the process being handled, and retired_ keeps it alive until its turn is over.
 */
#include "Core/ProcessManager.h"

#include <algorithm>

ProcessManager::~ProcessManager() { clearAllProcesses(); }

void ProcessManager::attachProcess(Process* process) {
  if (process == nullptr) return;
  processes_.emplace_back(process);
}

int ProcessManager::updateProcess(float dt) {
  // A hook that calls this during a pass gets 0 back, so passes never nest.
  if (paused_ || current_ != nullptr) return 0;
  int failed = 0;
  int succeeded = 0;
  for (size_t i = 0; i < processes_.size(); ++i) {
    // Read the next element before this one is handled: a child appended for the last process waits a pass.
    const bool hasNext = i + 1 < processes_.size();
    Process* process = processes_[i].get();
    if (process != nullptr) {
      current_ = process;
      if (process->getState() == Process::STATE_UNINITIALIZED) process->onInit();
      if (process->getState() == Process::STATE_RUNNING) process->onUpdate(dt);
      // A hook may have aborted or cleared the list, this process included; it is handled then.
      const bool stillListed = i < processes_.size() && processes_[i].get() == process;
      if (stillListed && process->isDead()) {
        switch (process->getState()) {
          case Process::STATE_FAILED:
            process->onFail();
            ++failed;
            break;
          case Process::STATE_ABORTED:
            process->onAbort();
            ++failed;
            break;
          default:
            process->onSuccess();
            if (Process* child = process->removeChild()) {
              // Joins the end of the list: with A and B listed, A's child still runs in this pass,
              // after B.
              attachProcess(child);
            } else {
              ++succeeded;
            }
            break;
        }
        current_ = nullptr;
        if (i < processes_.size() && processes_[i].get() == process) processes_[i].reset();
      }
      current_ = nullptr;
      // Frees a process that was taken out of the list during its own turn.
      retired_.reset();
    }
    if (!hasNext) break;
  }
  compact();
  // One failed and two succeeded give 0x00020001.
  return static_cast<int>((static_cast<unsigned>(failed) & 0xFFFFu) | (static_cast<unsigned>(succeeded) & 0xFFFFu)
                                                                          << 16);
}

void ProcessManager::abortAllProcesses(bool immediate) {
  for (size_t i = 0; i < processes_.size(); ++i) {
    Process* process = processes_[i].get();
    // A process that has not started yet is not alive, so it stays listed and unaborted.
    if (process == nullptr || !process->isAlive()) continue;
    process->setState(Process::STATE_ABORTED);
    if (immediate) {
      process->onAbort();
      if (i < processes_.size() && processes_[i].get() == process) retire(i);
    }
  }
  compact();
}

int ProcessManager::getProcessCount() const {
  return static_cast<int>(std::count_if(processes_.begin(), processes_.end(),
                                        [](const std::unique_ptr<Process>& p) { return p != nullptr; }));
}

void ProcessManager::clearAllProcesses() {
  while (!processes_.empty()) {
    std::unique_ptr<Process> last = std::move(processes_.back());
    processes_.pop_back();
    // The process in its turn must outlive its running hook, so it is parked rather than deleted.
    if (last.get() == current_) retired_ = std::move(last);
  }
}

void ProcessManager::retire(size_t index) {
  if (processes_[index].get() == current_) {
    retired_ = std::move(processes_[index]);
  } else {
    processes_[index].reset();
  }
}

void ProcessManager::compact() {
  // Erasing during a pass would shift the indexes the loop is using.
  if (current_ != nullptr) return;
  processes_.erase(std::remove(processes_.begin(), processes_.end(), nullptr), processes_.end());
}
