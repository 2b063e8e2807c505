/*
 * Scrolls an inner container beneath a clipping view. Drags, glides and timed scrolls go through
 * moveInnerContainer(), which applies the direction, clamps and reports edges; jumps use
 * setInnerContainerPosition(), which skips the direction filter and reports only CONTAINER_MOVED.
 * Both end in placeInnerContainer(), which enforces the bounds. update() drives either a glide or
 * a timed scroll, and a new accepted touch stops both.
 */
#include "UI/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Director.h"
#include "Engine/Touch.h"

namespace engine::ui {

ScrollView* ScrollView::create() {
  auto* view = new ScrollView();
  if (!view->init()) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

bool ScrollView::init() {
  if (!Layout::init()) return false;
  inner_ = Layout::create();
  // The qualified call bypasses the addChild() overrides below, which forward to inner_ and would
  // try to add the container to itself.
  Node::addChild(inner_, 1, inner_->getName());
  setClippingEnabled(true);
  setTouchEnabled(true);
  return true;
}

ScrollView::~ScrollView() = default;

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

// Zero or negative while the inner container is at least as tall as the view. A view of 300 over
// an inner height of 1000 gives -700, the y that shows the top.
float ScrollView::minInnerY() const { return getContentSize().height - inner_->getContentSize().height; }

float ScrollView::minInnerX() const { return getContentSize().width - inner_->getContentSize().width; }

void ScrollView::setInnerContainerSize(const Size& size) {
  const Size& view = getContentSize();
  const Size newSize(std::max(size.width, view.width), std::max(size.height, view.height));
  // A copy, because the old height is still needed for the top edge after the new size is known.
  const Size oldSize = inner_->getContentSize();
  Vec2 position = inner_->getPosition();
  // Keep the top edge where it was.
  position.y += oldSize.height - newSize.height;
  inner_->setContentSize(newSize);
  placeInnerContainer(position);
}

void ScrollView::onSizeChanged() {
  Layout::onSizeChanged();
  // inner_ is null until init() creates it. Passing its own size back enlarges it to fill a grown
  // view and clamps its position to the new bounds.
  if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::placeInnerContainer(const Vec2& position) {
  // The min with 0 keeps the lower bound from exceeding the upper one, which std::clamp requires.
  // No event is sent from here.
  const Vec2 clamped(std::clamp(position.x, std::min(minInnerX(), 0.0f), 0.0f),
                     std::clamp(position.y, std::min(minInnerY(), 0.0f), 0.0f));
  inner_->setPosition(clamped);
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
  placeInnerContainer(position);
  // Sent even when clamping leaves the container where it was, unlike in moveInnerContainer().
  dispatch(EventType::CONTAINER_MOVED);
}

void ScrollView::dispatch(EventType type) {
  if (eventCallback_) {
    // Calls a copy, so a listener that replaces itself through addEventListener() does not destroy
    // the function being run.
    auto callback = eventCallback_;
    callback(this, type);
  }
}

void ScrollView::moveInnerContainer(const Vec2& delta) {
  Vec2 d = delta;
  if (direction_ == Direction::VERTICAL) d.x = 0.0f;
  if (direction_ == Direction::HORIZONTAL) d.y = 0.0f;
  if (direction_ == Direction::NONE) return;
  const Vec2 before = inner_->getPosition();
  placeInnerContainer(before + d);
  const Vec2 after = inner_->getPosition();
  // A move fully absorbed by the bounds sends no events, so pushing on against an edge does not
  // report that edge again.
  if (after == before) return;
  dispatch(EventType::CONTAINER_MOVED);
  dispatch(EventType::SCROLLING);
  // Each axis is tested only if it moved; otherwise a horizontal drag along the top would keep
  // reporting SCROLL_TO_TOP.
  if (after.y != before.y) {
    if (after.y <= minInnerY()) dispatch(EventType::SCROLL_TO_TOP);
    if (after.y >= 0.0f) dispatch(EventType::SCROLL_TO_BOTTOM);
  }
  if (after.x != before.x) {
    if (after.x >= 0.0f) dispatch(EventType::SCROLL_TO_LEFT);
    if (after.x <= minInnerX()) dispatch(EventType::SCROLL_TO_RIGHT);
  }
}

void ScrollView::jumpToTop() { setInnerContainerPosition(Vec2(inner_->getPositionX(), minInnerY())); }

void ScrollView::jumpToBottom() { setInnerContainerPosition(Vec2(inner_->getPositionX(), 0.0f)); }

void ScrollView::jumpToLeft() { setInnerContainerPosition(Vec2(0.0f, inner_->getPositionY())); }

void ScrollView::jumpToRight() { setInnerContainerPosition(Vec2(minInnerX(), inner_->getPositionY())); }

void ScrollView::jumpToPercentVertical(float percent) {
  const float minY = minInnerY();
  // With minY -700, 25 percent gives -700 + 175 = -525. Percentages outside 0 to 100 are clamped
  // with the position.
  setInnerContainerPosition(Vec2(inner_->getPositionX(), minY - minY * percent / 100.0f));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
  setInnerContainerPosition(Vec2(minInnerX() * percent / 100.0f, inner_->getPositionY()));
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
  const float minY = minInnerY();
  setInnerContainerPosition(Vec2(minInnerX() * percent.x / 100.0f, minY - minY * percent.y / 100.0f));
}

float ScrollView::getScrolledPercentVertical() const {
  const float minY = minInnerY();
  // Inverse of jumpToPercentVertical(): y -525 with minY -700 gives 25. Content that just fits has
  // minY 0 and returns 0 instead of dividing by it.
  return minY >= 0.0f ? 0.0f : (minY - inner_->getPositionY()) / minY * 100.0f;
}

float ScrollView::getScrolledPercentHorizontal() const {
  const float minX = minInnerX();
  return minX >= 0.0f ? 0.0f : inner_->getPositionX() / minX * 100.0f;
}

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
  // Without a duration the scroll finishes within this call, and update() is spared a division by
  // zero.
  if (time <= 0.0f) {
    setInnerContainerPosition(target);
    dispatch(EventType::AUTOSCROLL_ENDED);
    return;
  }
  autoScrolling_ = true;
  autoScrollStart_ = inner_->getPosition();
  // May lie out of bounds: the container then stops at the edge while the timer runs on to its
  // end.
  autoScrollTarget_ = target;
  autoScrollTime_ = time;
  autoScrollElapsed_ = 0.0f;
  autoScrollAttenuated_ = attenuated;
  scheduleUpdate();
}

void ScrollView::scrollToTop(float time, bool attenuated) {
  startAutoScroll(Vec2(inner_->getPositionX(), minInnerY()), time, attenuated);
}

void ScrollView::scrollToBottom(float time, bool attenuated) {
  startAutoScroll(Vec2(inner_->getPositionX(), 0.0f), time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
  const float minY = minInnerY();
  startAutoScroll(Vec2(inner_->getPositionX(), minY - minY * percent / 100.0f), time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
  startAutoScroll(Vec2(minInnerX() * percent / 100.0f, inner_->getPositionY()), time, attenuated);
}

// Ends a glide or timed scroll silently. AUTOSCROLL_ENDED comes from update() on completion, so a
// scroll cut short by a touch does not report it.
void ScrollView::stopAutoScroll() {
  if (!autoScrolling_ && !inertiaScrolling_) return;
  autoScrolling_ = false;
  inertiaScrolling_ = false;
  unscheduleUpdate();
}

namespace {
constexpr double kSampleWindow = 0.1;      // seconds of moves that make the release speed
constexpr float kMinInertiaSpeed = 50.0f;  // points per second
constexpr float kInertiaDecay = 4.0f;      // speed falls by e^-4 per second
}  // namespace

void ScrollView::update(float dt) {
  if (inertiaScrolling_) {
    const Vec2 before = inner_->getPosition();
    moveInnerContainer(inertiaVelocity_ * dt);
    // The exponential makes the decay independent of how time is split into frames. At 400 points
    // per second, a step of 0.1 s moves 40 points and leaves about 268.
    inertiaVelocity_ *= std::exp(-kInertiaDecay * dt);
    // Ends the glide when a step no longer moves the container, as at an edge, or when it has
    // become too slow.
    if (inner_->getPosition() == before || inertiaVelocity_.length() < kMinInertiaSpeed) stopAutoScroll();
    return;
  }
  if (!autoScrolling_) return;
  autoScrollElapsed_ += dt;
  float t = std::min(autoScrollElapsed_ / autoScrollTime_, 1.0f);
  // Cubic ease-out: halfway through the time, t is 1 - 0.125 = 0.875, so most of the way is
  // already covered.
  if (autoScrollAttenuated_) t = 1.0f - std::pow(1.0f - t, 3.0f);
  const Vec2 position = autoScrollStart_ + (autoScrollTarget_ - autoScrollStart_) * t;
  moveInnerContainer(position - inner_->getPosition());
  if (autoScrollElapsed_ >= autoScrollTime_) {
    // Stopping comes before the event, so a scroll started by the listener is not cancelled here.
    stopAutoScroll();
    dispatch(EventType::AUTOSCROLL_ENDED);
  }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
  if (!Widget::onTouchBegan(touch, event)) return false;
  stopAutoScroll();
  moveSamples_.clear();
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
  Widget::onTouchMoved(touch, event);
  // The first move, not the touch itself, begins a drag, so a tap sends neither SCROLLING_BEGAN
  // nor SCROLLING_ENDED.
  if (!scrolling_) {
    scrolling_ = true;
    dispatch(EventType::SCROLLING_BEGAN);
  }
  const Vec2 delta = touch->getLocation() - touch->getPreviousLocation();
  moveInnerContainer(delta);
  const double now = Director::getInstance()->getTotalTime();
  moveSamples_.push_back(MoveSample{now, delta});
  // The sample just added carries the time now, so at least that one survives.
  while (!moveSamples_.empty() && moveSamples_.front().time < now - kSampleWindow) {
    moveSamples_.erase(moveSamples_.begin());
  }
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
  // Keeps the view alive through the base handler and the listener, since members are read
  // afterwards.
  retain();
  Widget::onTouchEnded(touch, event);
  if (scrolling_) {
    scrolling_ = false;
    dispatch(EventType::SCROLLING_ENDED);
  }
  // Glide on at the speed of the last moves, when they took any frame time.
  if (inertiaEnabled_ && moveSamples_.size() > 1) {
    const double span = Director::getInstance()->getTotalTime() - moveSamples_.front().time;
    Vec2 distance;
    // Skips the first delta, whose movement happened before the span starts. Samples of 10 points
    // at 1.00, 1.02 and 1.04 s, released at 1.04, give 20 / 0.04 = 500 points per second. Holding
    // still until 1.54 gives about 37, too slow to glide.
    for (size_t i = 1; i < moveSamples_.size(); ++i) distance += moveSamples_[i].delta;
    if (span > 0.0) {
      const Vec2 velocity = distance / static_cast<float>(span);
      if (velocity.length() >= kMinInertiaSpeed) {
        inertiaVelocity_ = velocity;
        inertiaScrolling_ = true;
        scheduleUpdate();
      }
    }
  }
  moveSamples_.clear();
  release();
}

// Ends the drag without a glide; leftover samples are cleared by the next accepted touch.
void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
  retain();
  Widget::onTouchCancelled(touch, event);
  if (scrolling_) {
    scrolling_ = false;
    dispatch(EventType::SCROLLING_ENDED);
  }
  release();
}

void ScrollView::addChild(Node* child) { inner_->addChild(child); }

void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }

void ScrollView::addChild(Node* child, int localZOrder, int tag) { inner_->addChild(child, localZOrder, tag); }

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
  inner_->addChild(child, localZOrder, name);
}

Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }

Node* ScrollView::getChildByName(const std::string& name) const { return inner_->getChildByName(name); }

std::vector<Node*>& ScrollView::getChildren() { return inner_->getChildren(); }

// The cast selects the const overload, because inner_ points to a non-const Layout even in a const
// method.
const std::vector<Node*>& ScrollView::getChildren() const { return static_cast<const Layout*>(inner_)->getChildren(); }

ssize_t ScrollView::getChildrenCount() const { return inner_->getChildrenCount(); }

void ScrollView::removeChild(Node* child, bool cleanup) { inner_->removeChild(child, cleanup); }

// Empties the inner container but leaves the container itself attached to the view.
void ScrollView::removeAllChildren() { inner_->removeAllChildren(); }

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

}  // namespace engine::ui
