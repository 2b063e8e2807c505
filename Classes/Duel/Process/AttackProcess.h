#pragma once

#include <utility>
#include <vector>

#include "Core/Process.h"
#include "Engine/Geometry.h"

class InDuelCharacterCard;

// The attacker bobs 10 units toward the opponent and back, holds still, and then goes dark while
// the cards it hit show their new hit points.
class AttackProcess : public Process {
 public:
  static constexpr float BOB_DISTANCE = 10.0f;

  AttackProcess(InDuelCharacterCard* attacker, std::vector<std::pair<InDuelCharacterCard*, int>> targets,
                float duration, float hold);

  void onUpdate(float dt) override;
  void onSuccess() override;

 private:
  void place(const engine::Vec2& position);

  InDuelCharacterCard* attacker_;  // not owned, nor are the targets
  std::vector<std::pair<InDuelCharacterCard*, int>> targets_;
  engine::Vec2 origin_;
  float duration_;
  float hold_;
  float elapsed_ = 0;
};
