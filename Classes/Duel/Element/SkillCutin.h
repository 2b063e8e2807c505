#pragma once

#include <string>

#include "Core/IScreenElement.h"
#include "Duel/DuelSide.h"
#include "GameData/GameDataType.h"
#include "Widget/Kit/RetainedRef.h"

class CardData;
namespace engine {
class ActionTimeline;
}

// The skill cut-in window: the card's picture sliding in for a while over the field, then out.
// It removes itself from the scene when its time is up.
class SkillCutin : public IScreenElement {
 public:
  static const char* const CSB_FILE_PATH_HOME;
  static const char* const CSB_FILE_PATH_AWAY;
  static const char* const ANIMATION_NAME_IN;
  static const char* const ANIMATION_NAME_OUT;
  static constexpr int DEFAULT_Z_ORDER = 510;
  // The out animation starts this long before the end (seconds).
  static constexpr float OUT_LEAD_TIME = 0.5f;

  enum State : int {
    STATE_SHOWING = 0,
    STATE_LEAVING = 1,
    STATE_DONE = 2,
  };

  SkillCutin(DuelSide side, CutinType type, CardData* card, float duration);
  ~SkillCutin() override;

  // Plays the in animation every time.
  engine::Node* getDisplayObject() override;
  // A shown cut-in takes every touch.
  bool processInput(InputInfo*) override { return true; }
  void update(float dt) override;
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  void playAnimation(const std::string& name);
  State getState() const { return state_; }

 private:
  RetainedRef<engine::Node> node_;
  RetainedRef<engine::ActionTimeline> timeline_;
  float duration_;
  float elapsed_ = 0;
  State state_ = STATE_SHOWING;
  int zOrder_ = DEFAULT_Z_ORDER;
};
