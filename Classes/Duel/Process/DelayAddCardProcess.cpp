/*
 * Passes the field a fresh copy, leaving the process's own records untouched.
 */
#include "Duel/Process/DelayAddCardProcess.h"

#include "Duel/Element/DuelBackground.h"

void DelayAddCardProcess::onSuccess() {
  if (!field_) return;
  std::vector<FieldInfo> copies = records_;
  field_->addCards(copies);
}
