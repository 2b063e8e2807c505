#include "Duel/Process/SlideOutProcess.h"

#include "Engine/Node.h"

SlideOutProcess::SlideOutProcess(engine::Node* node, const engine::Vec2& to, float duration)
    : node_(node), from_(node ? node->getPosition() : engine::Vec2()), to_(to), duration_(duration) {}

void SlideOutProcess::onInit() {
  Process::onInit();
  elapsed_ = 0;
  if (!node_) return;
  node_->setVisible(true);
  node_->setPosition(from_);
}

void SlideOutProcess::onUpdate(float dt) {
  if (elapsed_ >= duration_) {
    succeed();
    return;
  }
  const float t = elapsed_ / duration_;
  if (node_) node_->setPosition(from_ + (to_ - from_) * t);
  elapsed_ += dt;
}

void SlideOutProcess::onSuccess() {
  if (node_) {
    node_->setVisible(false);
    node_->setPosition(from_);
  }
  if (callback_) callback_();
}
