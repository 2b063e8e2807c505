/*
 * Turns raw touches into widget events and keeps the pressed, normal or disabled look in step with
 * them. setTouchEnabled() registers a listener that forwards to the onTouch handlers;
 * onTouchBegan() decides whether the touch is taken, the later handlers update the highlight and
 * positions, and the touch ends in releaseUpEvent() or cancelUpEvent(). The look is derived in
 * updateBrightStyle() from bright_, enabled_ and highlighted_, so code that changes one of them
 * has to call it.
 */
#include "UI/Widget.h"

#include "Engine/EventDispatcher.h"
#include "Engine/EventListenerTouchOneByOne.h"
#include "Engine/Touch.h"

namespace engine::ui {

Widget* Widget::create() {
  auto* widget = new Widget();
  if (!widget->init()) {
    delete widget;
    return nullptr;
  }
  widget->autorelease();
  return widget;
}

bool Widget::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  // Brings brightStyle_ from NONE to NORMAL with the default flags. The hook it calls may be a
  // subclass override, which then runs before that subclass has finished its own init().
  updateBrightStyle();
  return true;
}

// The listener's lambdas capture this, so it has to be removed before the object goes.
Widget::~Widget() { setTouchEnabled(false); }

void Widget::setTouchEnabled(bool enabled) {
  // Without this, enabling twice would overwrite touchListener_ and leave the first listener
  // registered.
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  if (enabled) {
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->retain();
    touchListener_->setSwallowTouches(swallowTouches_);
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
  } else if (touchListener_) {
    getEventDispatcher()->removeEventListener(touchListener_);
    touchListener_->release();
    touchListener_ = nullptr;
  }
}

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  updateBrightStyle();
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  updateBrightStyle();
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  updateBrightStyle();
}

void Widget::updateBrightStyle() {
  // Disabled wins over highlighted: a pressed widget that is disabled shows NONE at once, while
  // highlighted_ keeps its value.
  if (!bright_ || !enabled_) {
    brightStyle_ = BrightStyle::NONE;
    onPressStateChangedToDisabled();
  } else if (highlighted_) {
    brightStyle_ = BrightStyle::HIGHLIGHT;
    onPressStateChangedToPressed();
  } else {
    brightStyle_ = BrightStyle::NORMAL;
    onPressStateChangedToNormal();
  }
}

void Widget::setSwallowTouches(bool swallow) {
  swallowTouches_ = swallow;
  if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const { return swallowTouches_; }

bool Widget::hitTest(const Vec2& worldPoint) const {
  // The point is tested in the node's own space with edges included: on a 100 by 40 widget (100,
  // 40) hits and (101, 40) misses.
  const Vec2 local = convertToNodeSpace(worldPoint);
  const Size& size = getContentSize();
  return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.width && local.y <= size.height;
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
  // Starts at the parent, so the widget's own clipping is not asked; plain nodes in between are
  // passed over.
  for (Node* parent = getParent(); parent; parent = parent->getParent()) {
    auto* widget = dynamic_cast<Widget*>(parent);
    if (widget && widget->isClippingForTouch() && !widget->hitTest(worldPoint)) return false;
  }
  return true;
}

bool Widget::isAncestorsEnabled() const {
  for (Node* parent = getParent(); parent; parent = parent->getParent()) {
    auto* widget = dynamic_cast<Widget*>(parent);
    if (widget && !widget->isEnabled()) return false;
  }
  return true;
}

bool Widget::isAncestorsVisible() const {
  for (Node* parent = getParent(); parent; parent = parent->getParent()) {
    // Unlike the enabled check, this counts plain nodes too.
    if (!parent->isVisible()) return false;
  }
  return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  const Vec2 location = touch->getLocation();
  if (!isVisible() || !isEnabled() || !isAncestorsEnabled() || !isAncestorsVisible()) return false;
  if (!hitTest(location) || !isClippingParentContainsPoint(location)) return false;
  touchBeganPosition_ = location;
  touchMovePosition_ = location;
  touchEndPosition_ = location;
  // The look changes before the callback, so a BEGAN listener sees the widget highlighted.
  setHighlighted(true);
  pushDownEvent();
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  touchMovePosition_ = touch->getLocation();
  setHighlighted(hitTest(touchMovePosition_) && isClippingParentContainsPoint(touchMovePosition_));
  moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  touchEndPosition_ = touch->getLocation();
  // A callback may remove the widget from its parent; keep it until this touch is done.
  retain();
  // The release point counts too: a finger lifted off the widget is no click, moved or not.
  const bool released =
      highlighted_ && hitTest(touchEndPosition_) && isClippingParentContainsPoint(touchEndPosition_);
  // Cleared only after released is computed, because that test reads highlighted_.
  setHighlighted(false);
  if (released) {
    releaseUpEvent();
  } else {
    cancelUpEvent();
  }
  release();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
  touchEndPosition_ = touch->getLocation();
  retain();
  setHighlighted(false);
  cancelUpEvent();
  release();
}

void Widget::pushDownEvent() {
  if (touchEventCallback_) {
    // Called through a copy, so a listener may replace or remove itself while running.
    auto callback = touchEventCallback_;
    callback(this, TouchEventType::BEGAN);
  }
}

void Widget::moveEvent() {
  if (touchEventCallback_) {
    auto callback = touchEventCallback_;
    callback(this, TouchEventType::MOVED);
  }
}

void Widget::releaseUpEvent() {
  if (touchEventCallback_) {
    auto callback = touchEventCallback_;
    callback(this, TouchEventType::ENDED);
  }
  // Checked after the ENDED callback, so a click listener set or removed there already counts.
  if (clickEventCallback_) {
    auto callback = clickEventCallback_;
    callback(this);
  }
}

void Widget::cancelUpEvent() {
  if (touchEventCallback_) {
    auto callback = touchEventCallback_;
    callback(this, TouchEventType::CANCELED);
  }
}

void Widget::ignoreContentAdaptWithSize(bool ignore) { ignoreSize_ = ignore; }

void Widget::setContentSize(const Size& size) {
  Node::setContentSize(size);
  // Runs after the base call, so overrides can read the new size.
  onSizeChanged();
}

Widget* Widget::getWidgetParent() const { return dynamic_cast<Widget*>(getParent()); }

}  // namespace engine::ui
