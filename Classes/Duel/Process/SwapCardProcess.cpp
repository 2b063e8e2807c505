/*
 * Swaps two cards by turning both around the midpoint of the positions read at construction. The
 * cards are raised in onInit(), placed on the circle by each update, and lowered and set on each
 * other's exact place in onSuccess(). A null card is skipped while the other still travels.
 */
#include "Duel/Process/SwapCardProcess.h"

#include <cmath>

#include "Duel/Card/InDuelCharacterCard.h"
#include "Engine/Node.h"

namespace {

engine::Vec2 positionOf(InDuelCharacterCard* card) {
  engine::Node* node = card ? card->getDisplayObject() : nullptr;
  return node ? node->getPosition() : engine::Vec2();
}

void place(InDuelCharacterCard* card, const engine::Vec2& position) {
  if (engine::Node* node = card ? card->getDisplayObject() : nullptr) node->setPosition(position);
}

void raise(InDuelCharacterCard* card, int by) {
  // Shifts the order relative to its current value, so subtracting the same amount later keeps any
  // change made in between.
  if (card) card->setZOrder(card->getZOrder() + by);
}

}  // namespace

SwapCardProcess::SwapCardProcess(InDuelCharacterCard* first, InDuelCharacterCard* second, float duration)
    : first_(first), second_(second), p1_(positionOf(first)), p2_(positionOf(second)), duration_(duration) {}

void SwapCardProcess::onInit() {
  Process::onInit();
  raise(first_, RAISE_Z_ORDER);
  raise(second_, RAISE_Z_ORDER);
  raised_ = true;
}

void SwapCardProcess::onUpdate(float dt) {
  if (duration_ <= elapsed_) {
    succeed();
  } else {
    const engine::Vec2 c = (p1_ + p2_) * 0.5f;
    const float r = std::hypot(p1_.x - c.x, p1_.y - c.y);
    const float a1 = std::atan2(p1_.y - c.y, p1_.x - c.x);
    // The direction from p1_ to the centre is also the direction from the centre to p2_, so this
    // is the second card's starting angle. For p1_ (0, 0) and p2_ (100, 0) the centre is (50, 0)
    // and r is 50; halfway, the first card is at (50, -50) and the second at (50, 50).
    const float a2 = std::atan2(c.y - p1_.y, c.x - p1_.x);
    const float step = elapsed_ / duration_ * static_cast<float>(M_PI);
    place(first_, c + engine::Vec2(std::cos(a1 + step), std::sin(a1 + step)) * r);
    place(second_, c + engine::Vec2(std::cos(a2 + step), std::sin(a2 + step)) * r);
  }
  elapsed_ += dt;
}

void SwapCardProcess::onSuccess() {
  // Lowers the cards only if onInit() raised them, and only once.
  if (raised_) {
    raise(first_, -RAISE_Z_ORDER);
    raise(second_, -RAISE_Z_ORDER);
    raised_ = false;
  }
  place(first_, p2_);
  place(second_, p1_);
}
