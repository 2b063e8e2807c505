/*
 * Binds two labels and two buttons by name on load and sends button clicks through setValue(),
 * which stores, clamps and then redraws. Setting a limit leaves the value and buttons as they are,
 * so set limits before the value. A part the layout lacks is skipped, and the number still counts.
 */
#include "Widget/Kit/NumberSettingNode.h"

#include <string>

#include "UI/TextBMFont.h"
#include "Widget/Kit/BaseButtonNode.h"

void NumberSettingNode::onLoaded() {
  BaseWidgetNode::onLoaded();
  m_number.reset(dynamic_cast<engine::ui::TextBMFont*>(getChildByName("Number")));
  m_maxNumber.reset(dynamic_cast<engine::ui::TextBMFont*>(getChildByName("MaxNumber")));
  m_upButton.reset(dynamic_cast<BaseButtonNode*>(getChildByName("UpButton")));
  m_downButton.reset(dynamic_cast<BaseButtonNode*>(getChildByName("DownButton")));
  if (m_upButton) m_upButton->setClickCallback([this](BaseButtonNode*) { countUp(); });
  if (m_downButton) m_downButton->setClickCallback([this](BaseButtonNode*) { countDown(); });
}

// The minimum is tested last, which is why it wins: with minimum 1, maximum 0 and value 5, the
// first step gives 0 and the second 1.
void NumberSettingNode::checkRange() {
  if (m_value >= m_max) {
    m_value = m_max;
    if (m_upButton) m_upButton->setEnabled(false);
  } else if (m_upButton) {
    m_upButton->setEnabled(true);
  }
  if (m_value > m_min) {
    if (m_downButton) m_downButton->setEnabled(true);
  } else {
    m_value = m_min;
    if (m_downButton) m_downButton->setEnabled(false);
  }
}

void NumberSettingNode::setValue(int value) {
  m_value = value;
  checkRange();
  showValue();
}

void NumberSettingNode::setMax(int max) {
  if (m_maxNumber) m_maxNumber->setString("/" + std::to_string(max));
  m_max = max;
}

void NumberSettingNode::countUp() { setValue(m_value + 1); }

void NumberSettingNode::countDown() { setValue(m_value - 1); }

void NumberSettingNode::showValue() {
  if (m_number) m_number->setString(std::to_string(m_value));
}
