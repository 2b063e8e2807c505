/*
 * Links a slider to its owner: every slider event hands the current percentage to the callback,
 * and setPercent() moves the slider.
 */
#include "Widget/Kit/BaseSliderNode.h"

#include "UI/Slider.h"

void BaseSliderNode::onLoaded() {
  BaseWidgetNode::onLoaded();
  m_slider.reset(dynamic_cast<engine::ui::Slider*>(getChildByName("Slider")));
  if (!m_slider) return;
  m_slider->addEventListener([this](engine::Ref*, engine::ui::Slider::EventType) {
    if (!m_changeCallback) return;
    // Calls a copy, so the callback may replace itself while running.
    auto callback = m_changeCallback;
    callback(this, m_slider->getPercent());
  });
}

void BaseSliderNode::setPercent(int percent) {
  if (m_slider) m_slider->setPercent(percent);
}

int BaseSliderNode::getPercent() const { return m_slider ? m_slider->getPercent() : 0; }
