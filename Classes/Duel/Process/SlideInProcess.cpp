#include "Duel/Process/SlideInProcess.h"

#include "Engine/Node.h"

SlideInProcess::SlideInProcess(engine::Node* node, const engine::Vec2& from, float duration)
    : node_(node), from_(from), to_(node ? node->getPosition() : engine::Vec2()), duration_(duration) {}

void SlideInProcess::onInit() {
  Process::onInit();
  elapsed_ = 0;
  if (!node_) return;
  node_->setVisible(true);
  node_->setPosition(from_);
}

void SlideInProcess::onUpdate(float dt) {
  if (elapsed_ >= duration_) {
    succeed();
    return;
  }
  const float t = elapsed_ / duration_;
  if (node_) node_->setPosition(from_ + (to_ - from_) * t);
  elapsed_ += dt;
}

void SlideInProcess::onSuccess() {
  if (node_) {
    node_->setVisible(true);
    node_->setPosition(to_);
  }
  if (callback_) callback_();
}
