/*
 * Turns the engine button's touch events into clicks, long taps and the pressed look. onLoaded()
 * binds the button and routes its four touch events to the on...() handlers. onBegin() starts the
 * long-tap time, update() runs it down, and onEnded() clicks only if the long tap has not fired.
 * Ending and cancelling both stop the time and restore the look.
 */
#include "Widget/Kit/BaseButtonNode.h"

#include "Core/SoundManager.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "UI/TextBMFont.h"
#include "Widget/Kit/NewNumberNode.h"

using engine::ui::Button;
using engine::ui::Widget;

namespace {
const char* const SE_OK = "se_001";
const char* const SE_CANCEL = "se_002";
}  // namespace

void BaseButtonNode::onLoaded() {
  BaseWidgetNode::onLoaded();
  m_button.reset(dynamic_cast<Button*>(getChildByName("Button")));
  setPressMarkerVisible(false);
  // The default is set at load, so a sound chosen before onLoaded() is overwritten.
  m_clickSe = SE_OK;
  if (!m_button) return;
  m_button->addTouchEventListener([this](engine::Ref*, Widget::TouchEventType type) {
    switch (type) {
      case Widget::TouchEventType::BEGAN:
        onBegin();
        break;
      case Widget::TouchEventType::MOVED:
        onMoved();
        break;
      case Widget::TouchEventType::ENDED:
        onEnded();
        break;
      case Widget::TouchEventType::CANCELED:
        onCanceled();
        break;
    }
  });
}

void BaseButtonNode::setLongTapCallback(std::function<void(BaseButtonNode*)> fn) {
  m_longTapCallback = std::move(fn);
  scheduleUpdate();
}

void BaseButtonNode::onBegin() {
  setPressMarkerVisible(true);
  setLocalZOrderToTop();
  // Cleared for each new touch, or a click following a long tap would be swallowed.
  m_longTapFired = false;
  if (m_longTapCallback && m_button) {
    m_longTapTimeLeft = LONG_TAP_DELAY;
    m_touchBeganPosition = m_button->getTouchBeganPosition();
    // Forgets the last touch's move, which could otherwise cancel this long tap before the finger
    // has moved.
    m_touchMovePosition = engine::Vec2::ZERO;
  }
}

void BaseButtonNode::onMoved() {
  setPressMarkerVisible(true);
  if (m_button) m_touchMovePosition = m_button->getTouchMovePosition();
}

void BaseButtonNode::update(float dt) {
  // The time left is 0 or less whenever no touch is being timed.
  if (!m_longTapCallback || m_longTapTimeLeft <= 0.0f) return;
  // Straying more than 30 units ends the timing for this touch, and moving back does not restart
  // it; exactly 30 still counts as held.
  if (m_touchMovePosition != engine::Vec2::ZERO &&
      m_touchMovePosition.distance(m_touchBeganPosition) > LONG_TAP_CANCEL_DISTANCE) {
    m_longTapTimeLeft = 0.0f;
    return;
  }
  // With steps of 0.2 s the time goes 0.5, 0.3, 0.1, -0.1, so the long tap fires on the third
  // step.
  m_longTapTimeLeft -= dt;
  if (m_longTapTimeLeft <= 0.0f) {
    // The callback may drop this button from its parent; keep it for the rest of the step.
    retain();
    // Calls a copy, so the callback may set another long-tap callback while it runs.
    auto callback = m_longTapCallback;
    callback(this);
    // The finger is still down: this flag makes the later onEnded() skip sound and click, while
    // onCanceled() restores the look now.
    m_longTapFired = true;
    onCanceled();
    release();
  }
}

void BaseButtonNode::onEnded() {
  setPressMarkerVisible(false);
  setLocalZOrderToDefault();
  m_longTapTimeLeft = 0.0f;
  if (m_longTapFired) return;
  if (!m_clickSe.empty()) SoundManager::getInstance()->playSe(m_clickSe);
  if (m_clickCallback) {
    auto callback = m_clickCallback;
    callback(this);
  }
}

void BaseButtonNode::onCanceled() {
  setPressMarkerVisible(false);
  setLocalZOrderToDefault();
  m_longTapTimeLeft = 0.0f;
}

void BaseButtonNode::setClickSeOk() { m_clickSe = SE_OK; }
void BaseButtonNode::setClickSeCancel() { m_clickSe = SE_CANCEL; }
void BaseButtonNode::setClickSeNone() { m_clickSe.clear(); }

void BaseButtonNode::setEnabled(bool enabled) {
  if (!m_button) return;
  m_button->setTouchEnabled(enabled);
  m_button->setBright(enabled);
}

void BaseButtonNode::setEnabledTouch(bool enabled) {
  if (m_button && m_button->isBright()) m_button->setTouchEnabled(enabled);
}

void BaseButtonNode::setPressMarkerVisible(bool visible) {
  if (!m_button) return;
  if (engine::Node* marker = m_button->getChildByName("PressMarker")) {
    // Asks the engine button too, so a move that ends its highlight also hides the marker.
    marker->setVisible(visible && m_button->isHighlighted());
  }
}

void BaseButtonNode::setNumber(int number) {
  if (!m_button) return;
  if (auto* badge = dynamic_cast<NewNumberNode*>(m_button->getChildByName("NewNumber"))) badge->setNumber(number);
}

void BaseButtonNode::setBMFontLabelNumber(const std::string& name, int number) {
  if (!m_button) return;
  if (auto* label = dynamic_cast<engine::ui::TextBMFont*>(m_button->getChildByName(name))) {
    label->setString(std::to_string(number));
  }
}

void BaseButtonNode::setTextLabelNumber(const std::string& name, int number) {
  if (!m_button) return;
  if (auto* label = dynamic_cast<engine::ui::Text*>(m_button->getChildByName(name))) {
    label->setString(std::to_string(number));
  }
}

engine::Size BaseButtonNode::getButtonSize() const {
  return m_button ? m_button->getContentSize() : engine::Size::ZERO;
}
