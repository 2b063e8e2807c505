#pragma once

#include <string>

#include "Core/FastDelegate.h"
#include "Core/IScreenElement.h"
#include "Duel/DuelSide.h"
#include "Widget/Kit/RetainedRef.h"

class UserDataLite;
namespace engine {
class ActionTimeline;
}

// The match-up screen before a duel: both players' names, ranks and favourite cards.
class PreDuelLoadingBackground : public IScreenElement {
 public:
  static const char* const CSB_FILE_PATH;
  static const char* const ANIMATION_NAME_IN;
  static const char* const ANIMATION_NAME_OUT;
  static constexpr int DEFAULT_Z_ORDER = 10;

  PreDuelLoadingBackground();
  ~PreDuelLoadingBackground() override;

  engine::Node* getDisplayObject() override { return node_.get(); }
  bool processInput(InputInfo*) override { return false; }
  void update(float) override {}
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  // Home or away only.
  void setUserInfo(DuelSide side, UserDataLite* user);
  void playAnimation(const std::string& name);
  // done runs at the animation's last frame.
  void playAnimation(const std::string& name, FastDelegate0<void> done);

 private:
  RetainedRef<engine::Node> node_;
  RetainedRef<engine::ActionTimeline> timeline_;
  FastDelegate0<void> done_;
  int zOrder_ = DEFAULT_Z_ORDER;
};
