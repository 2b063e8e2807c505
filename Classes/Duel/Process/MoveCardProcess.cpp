/*
 * Slides a card's node in a straight line at constant speed from where it stood at construction to
 * the target.
 */
#include "Duel/Process/MoveCardProcess.h"

#include "Duel/Card/InDuelCard.h"
#include "Engine/Node.h"

namespace {

engine::Node* nodeOf(InDuelCard* card) { return card ? card->getDisplayObject() : nullptr; }

}  // namespace

MoveCardProcess::MoveCardProcess(InDuelCard* card, const engine::Vec2& to, float duration)
    : card_(card), to_(to), duration_(duration) {
  if (engine::Node* node = nodeOf(card_)) from_ = node->getPosition();
}

void MoveCardProcess::onUpdate(float dt) {
  if (elapsed_ < duration_) {
    // A quarter of the duration gives a quarter of the way. A duration of 0 skips this branch and
    // its division.
    if (engine::Node* node = nodeOf(card_)) node->setPosition(from_ + (to_ - from_) * (elapsed_ / duration_));
  } else {
    succeed();
  }
  elapsed_ += dt;
}

void MoveCardProcess::onSuccess() {
  // The last step usually falls short of the target, so the end position is set outright before
  // the callback runs.
  if (engine::Node* node = nodeOf(card_)) node->setPosition(to_);
  if (callback_) callback_();
}
