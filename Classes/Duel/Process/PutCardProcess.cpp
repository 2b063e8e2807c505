/*
 * Runs a card's landing from a constructor that hides it at the start offset, through per-frame
 * interpolation, to a final snap onto the slot. The constructor must read slot_ before it moves
 * the node, since every later position is computed from it. A null card or node skips the drawing,
 * yet time still runs and the callback still fires.
 */
#include "Duel/Process/PutCardProcess.h"

#include "Core/SoundManager.h"
#include "Duel/Card/InDuelCard.h"
#include "Engine/Node.h"

const char* const PutCardProcess::SE_PUT = "se_401";

namespace {

engine::Node* nodeOf(InDuelCard* card) { return card ? card->getDisplayObject() : nullptr; }

}  // namespace

PutCardProcess::PutCardProcess(InDuelCard* card, float duration) : card_(card), duration_(duration) {
  engine::Node* node = nodeOf(card_);
  if (!node) return;
  slot_ = node->getPosition();
  node->setVisible(false);
  node->setPosition(slot_.x + 50, slot_.y - 200);
  node->setScale(START_SCALE);
}

void PutCardProcess::onInit() {
  Process::onInit();
  SoundManager::getInstance()->playSe(SE_PUT);
}

void PutCardProcess::onUpdate(float dt) {
  engine::Node* node = nodeOf(card_);
  // Checking the time first means a zero duration lands at once and never divides by zero.
  if (elapsed_ < duration_) {
    const float t = elapsed_ / duration_;
    if (node) {
      node->setVisible(true);
      // The away side mirrors both offsets. Halfway, a home card is at x + 25, y - 100 and an away
      // card at x - 25, y + 100, both at scale 1.25.
      if (card_->getSide() == DUEL_SIDE_HOME) {
        node->setPosition(slot_.x + (50 - 50 * t), slot_.y + (200 * t - 200));
      } else {
        node->setPosition(slot_.x - (50 - 50 * t), slot_.y - (200 * t - 200));
      }
      node->setScale(START_SCALE - 0.5f * t);
    }
    elapsed_ += dt;
    return;
  }
  if (node) {
    node->setVisible(true);
    node->setPosition(slot_);
    node->setScale(1.0f);
  }
  succeed();
}

void PutCardProcess::onSuccess() {
  if (callback_) callback_();
}
