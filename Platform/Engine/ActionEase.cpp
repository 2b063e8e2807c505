/*
 * Wraps an interval action and bends its time: update passes t through the subclass's ease curve
 * and hands the result to the inner action. Start and stop are forwarded, and the wrapper lasts as
 * long as the inner action.
 */
#include "Engine/ActionEase.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// Shared end of the create functions: a null inner action deletes the new wrapper and gives null;
// otherwise the result is autoreleased, so a caller keeping it must retain it.
template <class T>
T* finish(T* action, ActionInterval* inner) {
  if (!action->initWithAction(inner)) {
    delete action;
    return nullptr;
  }
  action->autorelease();
  return action;
}
}  // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
  if (!action) return false;
  safeAssign(inner_, action);
  return initWithDuration(action->getDuration());
}

ActionEase::~ActionEase() {
  if (inner_) inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

// The end skips the curve, so rounding cannot leave the inner action short of exactly 1.
void ActionEase::update(float t) { inner_->update(t >= 1.0f ? 1.0f : ease(t)); }

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
  auto* a = new EaseIn();
  a->rate_ = rate;
  return finish(a, action);
}
// The inner action is cloned too, otherwise both wrappers would drive the same one.
EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }
// Rate 2 turns 0.5 into 0.25, a slow start.
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
  auto* a = new EaseOut();
  a->rate_ = rate;
  return finish(a, action);
}
EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }
// Rate 2 turns 0.25 into 0.5, a fast start.
float EaseOut::ease(float t) const { return std::pow(t, 1.0f / rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
  auto* a = new EaseInOut();
  a->rate_ = rate;
  return finish(a, action);
}
EaseInOut* EaseInOut::clone() const { return create(inner_->clone(), rate_); }
// Two mirrored halves meeting at 0.5: with rate 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float EaseInOut::ease(float t) const {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate_);
  return 1.0f - 0.5f * std::pow(2.0f - t, rate_);
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return finish(new EaseSineIn(), action); }
EaseSineIn* EaseSineIn::clone() const { return create(inner_->clone()); }
float EaseSineIn::ease(float t) const { return 1.0f - std::cos(t * kPi / 2.0f); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return finish(new EaseSineOut(), action); }
EaseSineOut* EaseSineOut::clone() const { return create(inner_->clone()); }
float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2.0f); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return finish(new EaseSineInOut(), action); }
EaseSineInOut* EaseSineInOut::clone() const { return create(inner_->clone()); }
// Half a cosine wave: 0.25 gives about 0.146, and 0.5 stays 0.5.
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1.0f); }

}  // namespace engine
