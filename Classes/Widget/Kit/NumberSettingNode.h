#pragma once

#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

class BaseButtonNode;
namespace engine::ui {
class TextBMFont;
}

// A number between a minimum and a maximum with up and down buttons; the minimum wins when it
// exceeds the maximum.
class NumberSettingNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(NumberSettingNode);

  void onLoaded() override;
  void setValue(int value);
  int getValue() const { return m_value; }
  // Stored only; the value is kept in range from the next change on.
  void setMin(int min) { m_min = min; }
  int getMin() const { return m_min; }
  void setMax(int max);
  int getMax() const { return m_max; }
  void countUp();
  void countDown();
  void checkRange();

 protected:
  NumberSettingNode() = default;

 private:
  void showValue();

  int m_value = 0;
  int m_max = 0;
  int m_min = 0;
  RetainedRef<engine::ui::TextBMFont> m_number;
  RetainedRef<engine::ui::TextBMFont> m_maxNumber;
  RetainedRef<BaseButtonNode> m_upButton;
  RetainedRef<BaseButtonNode> m_downButton;
};
