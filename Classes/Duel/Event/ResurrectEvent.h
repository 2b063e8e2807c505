/*
 * Collects the returning cards after construction, each with its slot and hit points, in the order
 * they are added. The effect type is standard unless a caller sets another.
 */
#pragma once

#include <vector>

#include "Duel/Event/BoardEvent.h"

// Log action 450: a skill brings cards back.
class ResurrectEvent : public InvokedBoardEvent<ResurrectEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(ResurrectEvent);

  enum EffectType : int { EFFECT_TYPE_STANDARD = 0 };
  struct ResurrectTarget {
    DuelSide side;
    int index;
    int hp;
  };

  ResurrectEvent(DuelSide invokerSide, int invokerIndex) : InvokedBoardEvent(invokerSide, invokerIndex) {}

  // Repeats are kept: adding the same slot twice gives two entries.
  void addResurrectTarget(DuelSide side, int index, int hp) { targetList_.push_back({side, index, hp}); }
  const std::vector<ResurrectTarget>& getResurrectTargetList() const { return targetList_; }
  void setEffectType(EffectType type) { effectType_ = type; }
  EffectType getEffectType() const { return effectType_; }

 private:
  std::vector<ResurrectTarget> targetList_;
  EffectType effectType_ = EFFECT_TYPE_STANDARD;
};
