/*
 * Places and shows the node in onInit(), interpolates it in onUpdate(), and settles its final
 * place and visibility in onSuccess() before the callback runs, so the callback finds the node in
 * its end state.
 */
#include "Duel/Process/SlideProcess.h"

#include "Engine/Node.h"

SlideProcess::SlideProcess(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to, float duration,
                           const engine::Vec2& endPosition, bool endVisible)
    : node_(node), from_(from), to_(to), duration_(duration), endPosition_(endPosition), endVisible_(endVisible) {}

void SlideProcess::onInit() {
  Process::onInit();
  elapsed_ = 0;
  if (!node_) return;
  node_->setVisible(true);
  node_->setPosition(from_);
}

void SlideProcess::onUpdate(float dt) {
  // Tested before the division, so a zero duration succeeds without moving through the path.
  if (elapsed_ >= duration_) {
    succeed();
    return;
  }
  const float t = elapsed_ / duration_;
  if (node_) node_->setPosition(from_ + (to_ - from_) * t);
  elapsed_ += dt;
}

void SlideProcess::onSuccess() {
  if (node_) {
    node_->setVisible(endVisible_);
    // The resting place may differ from to_: a slide out ends back where it began.
    node_->setPosition(endPosition_);
  }
  if (callback_) callback_();
}
