#include "Duel/Process/DelayAddCardProcess.h"

#include "Duel/Element/DuelBackground.h"

void DelayAddCardProcess::onSuccess() {
  if (!field_) return;
  for (const FieldInfo& record : records_) {
    FieldInfo copy = record;
    field_->addCard(copy);
  }
}
