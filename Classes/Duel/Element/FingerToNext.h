#pragma once

#include "Core/FastDelegate.h"
#include "Core/IScreenElement.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine {
class ActionTimeline;
}

// The tapping finger that starts the duel once everything is loaded.
class FingerToNext : public IScreenElement {
 public:
  static const char* const CSB_FILE_PATH;
  static const char* const ANIMATION_NAME;
  static constexpr int DEFAULT_Z_ORDER = 100;

  FingerToNext();
  ~FingerToNext() override;

  engine::Node* getDisplayObject() override { return node_.get(); }
  // With a callback set, a touch begin calls it and is consumed.
  bool processInput(InputInfo* input) override;
  void update(float) override {}
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  // Loops.
  void playAnimation();
  void setStartDuelCallback(FastDelegate0<void> callback) { startDuel_ = callback; }

 private:
  RetainedRef<engine::Node> node_;
  RetainedRef<engine::ActionTimeline> timeline_;
  FastDelegate0<void> startDuel_;
  int zOrder_ = DEFAULT_Z_ORDER;
};
