/*
 * Links processes into a chain in which each owns the next, so freeing one passes down to whatever
 * still hangs below it.
 */
#include "Core/Process.h"

#include "Base/Log.h"

Process::~Process() {
  if (child_) child_->onAbort();
}

void Process::attachChild(Process* head, Process* next) {
  if (head == nullptr || next == nullptr || head == next) {
    TARVO_CHECK_LOG();
    return;
  }
  Process* last = head;
  while (last->child_) last = last->child_.get();
  last->child_.reset(next);
}

void logProcessCheck(const char* function, int line) {
  engine::log("%s function:%s line:%d", "Classes/Core/Process", function, line);
}
