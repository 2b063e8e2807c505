/*
 * Turns touches on the slider into a whole-number percentage and reports changes to one listener.
 * A touch reports ON_SLIDEBALL_DOWN first, then sets the value from the finger position; moves
 * update it again, and the end or cancel sends the closing event.
 */
#include "UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Touch.h"

namespace engine::ui {

Slider* Slider::create() {
  auto* slider = new Slider();
  if (!slider->init()) {
    delete slider;
    return nullptr;
  }
  slider->autorelease();
  return slider;
}

bool Slider::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

void Slider::setPercent(int percent) { percent_ = std::clamp(percent, 0, maxPercent_); }

void Slider::setMaxPercent(int maxPercent) {
  // At least 1, so the range used by setPercent() stays valid. The value is clamped, not rescaled:
  // 80 becomes 50 when the maximum drops to 50.
  maxPercent_ = std::max(maxPercent, 1);
  setPercent(percent_);
}

void Slider::setPercentFromTouch(const Vec2& worldPoint) {
  const float width = getContentSize().width;
  if (width <= 0.0f) return;
  const float x = convertToNodeSpace(worldPoint).x;
  // With width 200 and maximum 10, x 50 gives 2.5, which rounds to 3. Points beyond the ends count
  // as 0 or the maximum.
  const int percent = static_cast<int>(std::lround(std::clamp(x / width, 0.0f, 1.0f) * maxPercent_));
  if (percent == percent_) return;
  percent_ = percent;
  report(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::report(EventType type) {
  if (eventCallback_) {
    auto callback = eventCallback_;
    callback(this, type);
  }
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
  if (!Widget::onTouchBegan(touch, event)) return false;
  report(EventType::ON_SLIDEBALL_DOWN);
  setPercentFromTouch(touch->getLocation());
  return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
  touchMovePosition_ = touch->getLocation();
  setPercentFromTouch(touchMovePosition_);
  moveEvent();
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
  // The reference keeps the view alive until report() has finished.
  retain();
  Widget::onTouchEnded(touch, event);
  report(EventType::ON_SLIDEBALL_UP);
  release();
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
  retain();
  Widget::onTouchCancelled(touch, event);
  report(EventType::ON_SLIDEBALL_CANCEL);
  release();
}

}  // namespace engine::ui
