#pragma once

#include "Duel/Event/BoardEvent.h"

class EffectBase;

// An effect's script reported its end; the owner removes it.
class DeleteEffectEvent : public BoardEvent<DeleteEffectEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(DeleteEffectEvent);

  explicit DeleteEffectEvent(EffectBase* value) : value_(value) {}

  // Not owned.
  EffectBase* getTargetEffect() const { return value_; }

 private:
  EffectBase* value_;
};
