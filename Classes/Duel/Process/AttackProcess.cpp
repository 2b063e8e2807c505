/*
 * Moves the attacker's node on each update according to the elapsed time, in three phases: bob,
 * hold, success. The dark state and the new hit points are applied only in onSuccess(), so they
 * never show during the bob.
 */
#include "Duel/Process/AttackProcess.h"

#include "Duel/Card/InDuelCharacterCard.h"
#include "Engine/Node.h"

AttackProcess::AttackProcess(InDuelCharacterCard* attacker, std::vector<std::pair<InDuelCharacterCard*, int>> targets,
                             float duration, float hold)
    : attacker_(attacker), targets_(std::move(targets)), duration_(duration), hold_(hold) {
  // The resting place is read once here; every later position is computed from it, so offsets do
  // not add up.
  if (engine::Node* node = attacker_ ? attacker_->getDisplayObject() : nullptr) origin_ = node->getPosition();
}

void AttackProcess::place(const engine::Vec2& position) {
  if (engine::Node* node = attacker_ ? attacker_->getDisplayObject() : nullptr) node->setPosition(position);
}

void AttackProcess::onUpdate(float dt) {
  if (elapsed_ < duration_) {
    const float half = duration_ / 2;
    // Rises to the midpoint and falls back. With a duration of 0.4, the offset is 5 at 0.1, 10 at
    // 0.2 and 5 again at 0.3. A duration of 0 never gets here, so half is not 0.
    const float d = elapsed_ < half ? elapsed_ : duration_ - elapsed_;
    const float offset = BOB_DISTANCE * d / half;
    const bool home = attacker_ && attacker_->getSide() == DUEL_SIDE_HOME;
    place(engine::Vec2(origin_.x, home ? origin_.y + offset : origin_.y - offset));
  } else if (elapsed_ < duration_ + hold_) {
    place(origin_);
  } else {
    succeed();
  }
  elapsed_ += dt;
}

void AttackProcess::onSuccess() {
  // Without a hold the last bob frame would leave the attacker off its slot.
  place(origin_);
  if (attacker_) attacker_->setDark(true);
  for (const auto& target : targets_) {
    if (target.first) target.first->setCurrentHp(target.second);
  }
}
