/*
 * Turns frame times into progress from 0 to 1 and applies it to a node, directly or through child
 * actions. step() adds dt to elapsed_ and calls update(t); the simple actions record the node's
 * state in startWithTarget() and blend from it in update(). Composite actions convert t back to
 * seconds and start, update and stop their children themselves, bypassing the children's step();
 * the endless repeat instead steps its child. A child's update can stop the whole tree, so
 * composites check target_ before going on. Children are retained in init() and released in the
 * destructor.
 */
#include "Engine/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "Engine/Node.h"

namespace engine {

namespace {

// In seconds. Summed frame times can land just short of an end point, and without this slack an
// action would need one more frame.
constexpr double kTimeEpsilon = 1e-6;

template <class T>
T* finish(T* action, bool ok) {
  // A failed init gives the caller null instead of a half-built action. Here that happens when a
  // repeat is created with no action.
  if (!ok) {
    delete action;
    return nullptr;
  }
  action->autorelease();
  return action;
}

std::vector<FiniteTimeAction*> nonNull(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> list;
  for (FiniteTimeAction* a : actions) {
    // Also drops the nullptr that may close a create(a, b, nullptr) list.
    if (a) list.push_back(a);
  }
  return list;
}

std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> copies;
  // The copies are autoreleased; the init() of the new parent retains them.
  for (FiniteTimeAction* a : actions) copies.push_back(a->clone());
  return copies;
}

GLubyte lerpByte(GLubyte from, GLubyte to, float t) {
  // Works in float so that fading down gives a negative difference, and rounds to nearest: 200 to
  // 100 at t = 0.25 gives 175, and 0 to 255 at 0.5 gives 128.
  return static_cast<GLubyte>(std::lround(from + (static_cast<float>(to) - from) * t));
}

}  // namespace

// --- ActionInterval -------------------------------------------------------------------------------

bool ActionInterval::initWithDuration(float duration) {
  // A negative duration counts as zero, which finishes on the first step.
  duration_ = std::max(0.0f, duration);
  return true;
}

// Without stepped_, a zero-length action would count as done before its update() had ever run.
bool ActionInterval::isDone() const { return stepped_ && elapsed_ + kTimeEpsilon >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  stepped_ = false;
}

void ActionInterval::step(float dt) {
  stepped_ = true;
  elapsed_ += dt;
  float t = 1.0f;
  // Zero-length actions skip the division and keep t at 1. Otherwise 0.5 s into a 2 s action gives
  // 0.25, and an overshoot of the end still gives exactly 1.
  if (duration_ > 0 && elapsed_ + kTimeEpsilon < duration_) t = static_cast<float>(elapsed_ / duration_);
  update(t);
}

// --- Sequence -------------------------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* s = new Sequence();
  return finish(s, s->init(actions));
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
  actions_ = nonNull(actions);
  double total = 0;
  for (FiniteTimeAction* a : actions_) {
    a->retain();
    // Start time of each child in seconds: durations 1, 0 and 2 give starts 0, 1 and 1 and a total
    // of 3.
    starts_.push_back(total);
    total += a->getDuration();
  }
  started_.assign(actions_.size(), false);
  return initWithDuration(static_cast<float>(total));
}

Sequence::~Sequence() {
  for (FiniteTimeAction* a : actions_) a->release();
}

// Children are cloned too, since one action object holds the progress of a single run. The copy
// starts from the beginning.
Sequence* Sequence::clone() const { return create(cloneAll(actions_)); }

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  // Children are not started here but when their turn comes, so a relative move begins from where
  // the previous child left the node.
  started_.assign(actions_.size(), false);
}

void Sequence::stop() {
  // Earlier children were stopped as they ended and later ones never started, so at most the
  // current one needs stopping.
  if (current_ < actions_.size() && started_[current_]) actions_[current_]->stop();
  // Past the last child, so a later update() or stop() finds nothing to do.
  current_ = actions_.size();
  ActionInterval::stop();
}

void Sequence::update(float t) {
  double now = t * static_cast<double>(duration_);
  if (t >= 1.0f) now = duration_;
  // One call can pass several children, so a long frame skips none. With durations 1, 0 and 2 at t
  // = 0.5, now is 1.5: the first two get their final update and the third gets (1.5 - 1) / 2 =
  // 0.25.
  while (current_ < actions_.size()) {
    FiniteTimeAction* a = actions_[current_];
    if (!started_[current_]) {
      started_[current_] = true;
      a->startWithTarget(target_);
    }
    double end = starts_[current_] + a->getDuration();
    if (now + kTimeEpsilon >= end) {
      // Each child gets its end value even if no frame landed on it.
      a->update(1.0f);
      if (!target_) return;  // the action stopped us (a call that removed the node, say)
      a->stop();
      ++current_;
      continue;
    }
    // For t from 0 up, the duration is not zero here: a zero-length child takes the branch above
    // in the same pass in which the one before it ends.
    a->update(static_cast<float>((now - starts_[current_]) / a->getDuration()));
    return;
  }
}

// --- Spawn ----------------------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* s = new Spawn();
  return finish(s, s->init(actions));
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  actions_ = nonNull(actions);
  float longest = 0;
  for (FiniteTimeAction* a : actions_) {
    a->retain();
    // Shorter children end early inside update() and wait there for the longest.
    longest = std::max(longest, a->getDuration());
  }
  done_.assign(actions_.size(), false);
  return initWithDuration(longest);
}

Spawn::~Spawn() {
  for (FiniteTimeAction* a : actions_) a->release();
}

Spawn* Spawn::clone() const { return create(cloneAll(actions_)); }

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  done_.assign(actions_.size(), false);
  // All children read their starting state now, before any of them has changed the node.
  for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i) {
    // Children marked done were already stopped when they ended.
    if (!done_[i]) actions_[i]->stop();
    done_[i] = true;
  }
  ActionInterval::stop();
}

void Spawn::update(float t) {
  double now = t >= 1.0f ? duration_ : t * static_cast<double>(duration_);
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (done_[i]) continue;
    FiniteTimeAction* a = actions_[i];
    // Each child is timed by its own duration: with children of 1 s and 3 s at t = 0.5, now is
    // 1.5, so the first finishes and the second gets 0.5.
    if (now + kTimeEpsilon >= a->getDuration()) {
      done_[i] = true;
      a->update(1.0f);
      // A null target_ means stop() ran during the child's update; going on would drive children
      // that are already stopped.
      if (!target_) return;
      a->stop();
    } else {
      a->update(static_cast<float>(now / a->getDuration()));
      if (!target_) return;
    }
  }
}

// --- Repeat ---------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
  auto* r = new Repeat();
  return finish(r, r->init(action, times));
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
  if (!action) return false;
  safeAssign(inner_, action);
  times_ = times;
  // Zero times gives zero length, and the inner action is then never started.
  return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
  if (inner_) inner_->release();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  count_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
  // Once all runs are over, update() has already stopped the inner action.
  if (count_ < times_) inner_->stop();
  count_ = times_;
  ActionInterval::stop();
}

void Repeat::update(float t) {
  double d = inner_->getDuration();
  double now = t >= 1.0f ? duration_ : t * static_cast<double>(duration_);
  // Finishes every run that has ended by now. For 3 runs of 1 s at t = 0.5, now is 1.5: one run
  // ends, the next starts and gets 0.5 below. The t test completes all remaining runs at the end
  // whatever the rounding, including those of a zero-length action.
  while (count_ < times_ && (t >= 1.0f || now + kTimeEpsilon >= (count_ + 1) * d)) {
    inner_->update(1.0f);
    if (!target_) return;
    inner_->stop();
    ++count_;
    // Restarting makes the inner action read the node's state again, so relative moves add up from
    // run to run.
    if (count_ < times_) inner_->startWithTarget(target_);
  }
  if (count_ < times_ && d > 0) inner_->update(static_cast<float>((now - count_ * d) / d));
}

// --- RepeatForever --------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
  auto* r = new RepeatForever();
  return finish(r, r->init(action));
}

bool RepeatForever::init(ActionInterval* action) {
  if (!action) return false;
  safeAssign(inner_, action);
  return initWithDuration(action->getDuration());
}

RepeatForever::~RepeatForever() {
  if (inner_) inner_->release();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  ActionInterval::stop();
}

// Replaces the base step(), so this object's own elapsed_ stays at zero and the child keeps the
// time.
void RepeatForever::step(float dt) {
  inner_->step(dt);
  if (!target_) return;
  if (inner_->isDone()) {
    // Read before the restart, which sets the child's elapsed time back to zero.
    double over = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    // Keeps the loop in time: a 1 s child at 0.9 s stepped by 0.25 restarts with 0.15 s already
    // run. If the rest is longer than a whole loop, the child keeps the surplus as elapsed time
    // for the next step.
    if (over > kTimeEpsilon) inner_->step(static_cast<float>(over));
  }
}

// --- simple intervals -----------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
  auto* a = new DelayTime();
  return finish(a, a->initWithDuration(duration));
}

DelayTime* DelayTime::clone() const { return create(duration_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* a = new MoveTo();
  a->end_ = position;
  return finish(a, a->initWithDuration(duration));
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveTo::update(float t) {
  // Uses end_ itself at the end, so rounding in the blend cannot leave the node slightly off.
  if (target_) target_->setPosition(t >= 1.0f ? end_ : start_ + (end_ - start_) * t);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  auto* a = new MoveBy();
  a->delta_ = delta;
  return finish(a, a->initWithDuration(duration));
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveBy::update(float t) {
  // Computed from the start each time, so errors don't build up, but position changes made by
  // others during the run are overwritten.
  if (target_) target_->setPosition(start_ + delta_ * t);
}

FadeTo* FadeTo::create(float duration, GLubyte opacity) {
  auto* a = new FadeTo();
  a->to_ = opacity;
  return finish(a, a->initWithDuration(duration));
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Fading in or out also begins at the current opacity, not at 0 or 255.
  from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

FadeIn* FadeIn::create(float duration) {
  auto* a = new FadeIn();
  a->to_ = 255;
  return finish(a, a->initWithDuration(duration));
}

FadeIn* FadeIn::clone() const { return create(duration_); }

FadeOut* FadeOut::create(float duration) {
  auto* a = new FadeOut();
  a->to_ = 0;
  return finish(a, a->initWithDuration(duration));
}

FadeOut* FadeOut::clone() const { return create(duration_); }

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto* a = new ScaleTo();
  a->endX_ = scaleX;
  a->endY_ = scaleY;
  return finish(a, a->initWithDuration(duration));
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScaleX(startX_ + (endX_ - startX_) * t);
  target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  auto* a = new ScaleBy();
  a->byX_ = scaleX;
  a->byY_ = scaleY;
  return finish(a, a->initWithDuration(duration));
}

// Passes the factors, because the end scale depends on the node and is worked out at each start.
ScaleBy* ScaleBy::clone() const { return create(duration_, byX_, byY_); }

void ScaleBy::startWithTarget(Node* target) {
  // Must come first, as it reads the start scale used below: scale 2 with factor 1.5 ends at 3.
  ScaleTo::startWithTarget(target);
  endX_ = startX_ * byX_;
  endY_ = startY_ * byY_;
}

RotateTo* RotateTo::create(float duration, float angle) {
  auto* a = new RotateTo();
  a->to_ = angle;
  return finish(a, a->initWithDuration(duration));
}

RotateTo* RotateTo::clone() const { return create(duration_, to_); }

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // fmod keeps the sign, so -370 becomes -10.
  start_ = std::fmod(target->getRotation(), 360.0f);
  diff_ = to_ - start_;
  if (diff_ > 180) diff_ -= 360;
  // From 350 to 10 the difference is -340, which becomes 20, so the node turns forward and ends at
  // 370, the same direction as 10.
  if (diff_ < -180) diff_ += 360;
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float angle) {
  auto* a = new RotateBy();
  a->by_ = angle;
  return finish(a, a->initWithDuration(duration));
}

RotateBy* RotateBy::clone() const { return create(duration_, by_); }

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  // The angle is not reduced, so 720 makes two full turns.
  if (target_) target_->setRotation(start_ + by_ * t);
}

TintTo* TintTo::create(float duration, GLubyte red, GLubyte green, GLubyte blue) {
  return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
  auto* a = new TintTo();
  a->to_ = color;
  return finish(a, a->initWithDuration(duration));
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
}

void TintTo::update(float t) {
  if (!target_) return;
  target_->setColor(Color3B(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)));
}

}  // namespace engine
