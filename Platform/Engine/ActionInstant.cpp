/*
 * Actions that do their work in one update() call and ignore its argument. Run alone, an action
 * gets there through step(), which marks it done; inside a sequence or spawn the parent calls
 * update() directly and done_ stays false. Each create() returns an autoreleased object, so
 * whoever keeps it must retain it, and clone() builds an unstarted one from the same parameters.
 */
#include "Engine/ActionInstant.h"

#include "Engine/Node.h"

namespace engine {

namespace {
template <class T>
T* autoreleased(T* action) {
  action->autorelease();
  return action;
}
}  // namespace

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  // Lets the same object run again after it has finished.
  done_ = false;
}

void ActionInstant::step(float) {
  // Set before update(), so code called from there already sees isDone() as true.
  done_ = true;
  update(1.0f);
}

CallFunc* CallFunc::create(const std::function<void()>& func) {
  auto* a = new CallFunc();
  a->func_ = func;
  return autoreleased(a);
}

CallFunc* CallFunc::clone() const { return create(func_); }

void CallFunc::update(float) {
  // Calling an empty std::function would throw.
  if (func_) func_();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
  auto* a = new CallFuncN();
  a->func_ = func;
  return autoreleased(a);
}

CallFuncN* CallFuncN::clone() const { return create(func_); }

void CallFuncN::update(float) {
  if (func_ && target_) func_(target_);
}

Show* Show::create() { return autoreleased(new Show()); }
Show* Show::clone() const { return create(); }
void Show::update(float) {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return autoreleased(new Hide()); }
Hide* Hide::clone() const { return create(); }
void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
void ToggleVisibility::update(float) {
  // Depends on the current state, so a second update() would undo the first.
  if (target_) target_->setVisible(!target_->isVisible());
}

Place* Place::create(const Vec2& position) {
  auto* a = new Place();
  a->position_ = position;
  return autoreleased(a);
}
Place* Place::clone() const { return create(position_); }
void Place::update(float) {
  if (target_) target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
  auto* a = new RemoveSelf();
  a->cleanup_ = cleanup;
  return autoreleased(a);
}
RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
void RemoveSelf::update(float) {
  // The removal may stop this action, so nothing here uses its members afterwards.
  if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
