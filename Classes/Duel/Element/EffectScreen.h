#pragma once

#include "Core/FastDelegate.h"
#include "Core/IScreenElement.h"
#include "Duel/DuelSide.h"
#include "Duel/Event/FinishDuelEvent.h"
#include "Widget/Kit/RetainedRef.h"

struct lua_State;
namespace engine {
class AnimationNode;
}

// The scripted telop layer: turn numbers, the result and the skill banners. The script reports
// the end of a telop through "finishTelop"; one telop with a completion waits at a time.
class EffectScreen : public IScreenElement {
 public:
  static const char* const LUA_FILE_PATH;
  static const char* const LWF_FILE_PATH;
  static const char* const FINISH_TELOP_FUNCTION;
  static constexpr int DEFAULT_Z_ORDER = 500;
  static constexpr float STAGE_WIDTH = 640;
  static constexpr float STAGE_HEIGHT = 1136;
  // A telop asked for while another is pending is tried again after this long (seconds).
  static constexpr float RETRY_DELAY = 1.0f;

  EffectScreen();
  ~EffectScreen() override;
  EffectScreen(const EffectScreen&) = delete;
  EffectScreen& operator=(const EffectScreen&) = delete;

  // Null when the telop script is missing.
  engine::Node* getDisplayObject() override;
  bool processInput(InputInfo*) override { return false; }
  void update(float) override {}
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  void startTurnCutin(int turn, FastDelegate0<void> done);
  void startFinishDuelCutin(FinishDuelEvent::DuelResult result, FastDelegate0<void> done);
  void startCutin(FastDelegate0<void> done, const char* telop, int value);
  void startSkillCutin(DuelSide side, float duration);
  void startChangeSp(DuelSide side, int before, int after);
  // The script's "finishTelop": the pending completion, once.
  void finishCutinTextAnimation();

  bool isPending() const { return static_cast<bool>(pending_); }

 private:
  static int luaFinishTelop(lua_State* L);
  void load();

  RetainedRef<engine::AnimationNode> node_;
  FastDelegate0<void> pending_;
  int zOrder_ = DEFAULT_Z_ORDER;
};
