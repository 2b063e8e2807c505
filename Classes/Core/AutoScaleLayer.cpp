/*
 * Fits a layer to the screen and turns touch events into state that can be read once a frame.
 * init() sets scale and position, on which adjustTouchPosition() depends; the touch handlers write
 * only entry 0 of the two arrays, and shiftInputBuffer() hands out a copy and ages them. A step of
 * the history is one call, not a span of time.
 */
#include "Core/AutoScaleLayer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Engine/Director.h"
#include "Engine/EventDispatcher.h"
#include "Engine/EventListenerTouchOneByOne.h"
#include "Engine/Touch.h"

AutoScaleLayer::AutoScaleLayer(float designWidth, float designHeight)
    : designWidth_(designWidth), designHeight_(designHeight) {
  clearHistory();
}

AutoScaleLayer* AutoScaleLayer::create(float designWidth, float designHeight) {
  auto* layer = new (std::nothrow) AutoScaleLayer(designWidth, designHeight);
  if (layer && layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

bool AutoScaleLayer::init() {
  if (!engine::Layer::init()) return false;
  setContentSize(engine::Size(designWidth_, designHeight_));

  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // The smaller ratio lets both sides fit: a 640 by 960 design in a 1280 by 1440 area gives min(2,
  // 1.5) = 1.5, then x = (1280 - 960) / 2 = 160 and y = 0.
  scale_ = std::min(visible.width / designWidth_, visible.height / designHeight_);
  setScale(scale_);

  // Centred in the visible area; the visible origin is not added.
  setAnchorPoint(engine::Vec2(0, 0));
  const float x = (visible.width - designWidth_ * scale_) / 2;
  const float y = (visible.height - designHeight_ * scale_) / 2;
  setPosition(engine::Vec2(x > 0 ? x : 0, y > 0 ? y : 0));

  clearHistory();

  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

InputInfo* AutoScaleLayer::shiftInputBuffer() {
  auto* snapshot = new InputInfo(touch_, position_);
  // Runs from the oldest entry down; the other direction would copy entry 0 into every place.
  for (int i = InputInfo::HISTORY_SIZE - 1; i > 0; --i) {
    touch_[i] = touch_[i - 1];
    position_[i] = position_[i - 1];
  }
  return snapshot;
}

engine::Vec2 AutoScaleLayer::adjustTouchPosition(const engine::Vec2& location) const {
  const engine::Vec2& origin = getPosition();
  // With origin (160, 0) and scale 1.5, a touch at (310, 301) becomes (100, 200).
  return engine::Vec2(std::trunc((location.x - origin.x) / scale_), std::trunc((location.y - origin.y) / scale_));
}

bool AutoScaleLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
  touch_[0] = true;
  position_[0] = adjustTouchPosition(touch->getLocation());
  // Claiming the touch is what makes the engine send its moves and its end here.
  return true;
}

void AutoScaleLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
  position_[0] = adjustTouchPosition(touch->getLocation());
}

void AutoScaleLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
  touch_[0] = false;
  position_[0] = adjustTouchPosition(touch->getLocation());
}

// A cancelled touch must clear entry 0 too, or it would stay pressed.
void AutoScaleLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); }

void AutoScaleLayer::clearHistory() {
  for (int i = 0; i < InputInfo::HISTORY_SIZE; ++i) {
    touch_[i] = false;
    position_[i] = engine::Vec2(0, 0);
  }
}
