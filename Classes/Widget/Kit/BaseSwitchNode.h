/*
 * Declares a switch whose state lives in the check box itself, not in a copy here. Subclasses can
 * override the state setters and the touch handlers; the check box is bound in onLoaded(), so a
 * state set earlier is lost.
 */
#pragma once

#include <functional>

#include "Engine/Geometry.h"
#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine::ui {
class CheckBox;
}

// An on/off switch around one engine check box "CheckBox". Reports each toggle by touch; on(),
// off() and setOnOff() never report.
class BaseSwitchNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(BaseSwitchNode);

  void onLoaded() override;
  virtual void on();
  virtual void off();
  virtual void setTouchEnabled(bool enabled);
  virtual void onBegin();
  virtual void onEnded();
  virtual void onMoved();
  virtual void onCanceled();

  void setOnOff(bool on);
  bool isOn() const;
  // Also true when there is no check box, since isOn() is then false.
  bool isOff() const { return !isOn(); }
  void setChangeCallback(std::function<void(BaseSwitchNode*, bool)> fn) { m_changeCallback = std::move(fn); }
  void setPressMarkerVisible(bool visible);
  engine::Size getSwitchSize() const;

  engine::ui::CheckBox* getCheckBox() const { return m_checkBox.get(); }

 protected:
  BaseSwitchNode() = default;

 private:
  // Null before onLoaded() and when the layout has no such check box.
  RetainedRef<engine::ui::CheckBox> m_checkBox;
  std::function<void(BaseSwitchNode*, bool)> m_changeCallback;
};
