/*
 * Wraps a check box as a switch with a pressed look and a sound. onLoaded() adds two listeners:
 * one reports the new state to the change callback, the other routes touches to the on...()
 * handlers. The handlers deal only with marker, z order and sound, and leave the state to the
 * check box.
 */
#include "Widget/Kit/BaseSwitchNode.h"

#include "Core/SoundManager.h"
#include "UI/CheckBox.h"

using engine::ui::CheckBox;
using engine::ui::Widget;

void BaseSwitchNode::onLoaded() {
  BaseWidgetNode::onLoaded();
  m_checkBox.reset(dynamic_cast<CheckBox*>(getChildByName("CheckBox")));
  // Without a check box no listener is added, the setters do nothing and isOn() stays false.
  if (!m_checkBox) return;
  m_checkBox->addEventListener([this](engine::Ref*, CheckBox::EventType) {
    if (m_changeCallback) {
      // Calls a copy, so the callback may replace itself; the state is read from the check box at
      // that moment.
      auto callback = m_changeCallback;
      callback(this, m_checkBox->isSelected());
    }
  });
  setPressMarkerVisible(false);
  m_checkBox->addTouchEventListener([this](engine::Ref*, Widget::TouchEventType type) {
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

void BaseSwitchNode::on() {
  if (m_checkBox) m_checkBox->setSelected(true);
}

void BaseSwitchNode::off() {
  if (m_checkBox) m_checkBox->setSelected(false);
}

void BaseSwitchNode::setOnOff(bool isOn) {
  // Goes through the virtual on() and off(), so a subclass that overrides them also sees changes
  // made here.
  if (isOn) {
    on();
  } else {
    off();
  }
}

bool BaseSwitchNode::isOn() const { return m_checkBox && m_checkBox->isSelected(); }

void BaseSwitchNode::setTouchEnabled(bool enabled) {
  if (m_checkBox) m_checkBox->setTouchEnabled(enabled);
}

void BaseSwitchNode::onBegin() {
  setPressMarkerVisible(true);
  setLocalZOrderToTop();
}

void BaseSwitchNode::onMoved() { setPressMarkerVisible(true); }

void BaseSwitchNode::onEnded() {
  setPressMarkerVisible(false);
  setLocalZOrderToDefault();
  // Played when a touch ends on the switch, not by on() or off(), so setting the state from code
  // is silent.
  SoundManager::getInstance()->playSe("se_001");
}

void BaseSwitchNode::onCanceled() {
  setPressMarkerVisible(false);
  setLocalZOrderToDefault();
}

void BaseSwitchNode::setPressMarkerVisible(bool visible) {
  if (!m_checkBox) return;
  if (engine::Node* marker = m_checkBox->getChildByName("PressMarker")) {
    // Follows the check box's highlight, so onMoved() can hide the marker again during a touch.
    marker->setVisible(visible && m_checkBox->isHighlighted());
  }
}

engine::Size BaseSwitchNode::getSwitchSize() const {
  return m_checkBox ? m_checkBox->getContentSize() : engine::Size::ZERO;
}
