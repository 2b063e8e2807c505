#pragma once

#include <functional>
#include <string>

#include "Engine/Geometry.h"
#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine::ui {
class Button;
}

// The game's button: a layout with one engine button "Button". Adds a click callback with its click
// sound, a long tap, a press marker while the finger is on it, a raise above its siblings while
// pressed, and a badge number.
class BaseButtonNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(BaseButtonNode);

  static constexpr float LONG_TAP_DELAY = 0.5f;
  static constexpr float LONG_TAP_CANCEL_DISTANCE = 30.0f;
  static constexpr float LIST_CLICK_DISTANCE = 20.0f;

  void update(float dt) override;
  void onLoaded() override;
  virtual void onBegin();
  virtual void onEnded();
  virtual void onMoved();
  virtual void onCanceled();

  void setClickCallback(std::function<void(BaseButtonNode*)> fn) { m_clickCallback = std::move(fn); }
  // Also starts the per-frame update that times the long tap.
  void setLongTapCallback(std::function<void(BaseButtonNode*)> fn);

  void setClickSeOk();
  void setClickSeCancel();
  void setClickSeNone();
  const std::string& getClickSe() const { return m_clickSe; }

  // Touch and bright look together.
  void setEnabled(bool enabled);
  // Touch only, and only while bright: a dim button stays untouchable.
  void setEnabledTouch(bool enabled);
  void setPressMarkerVisible(bool visible);
  // Badge "Button"/"NewNumber": hidden at 0 or less.
  void setNumber(int number);
  void setBMFontLabelNumber(const std::string& name, int number);
  void setTextLabelNumber(const std::string& name, int number);
  engine::Size getButtonSize() const;

  engine::ui::Button* getButton() const { return m_button.get(); }

 protected:
  BaseButtonNode() = default;

 private:
  RetainedRef<engine::ui::Button> m_button;
  std::function<void(BaseButtonNode*)> m_clickCallback;
  std::function<void(BaseButtonNode*)> m_longTapCallback;
  float m_longTapTimeLeft = 0.0f;
  bool m_longTapFired = false;
  engine::Vec2 m_touchBeganPosition;
  engine::Vec2 m_touchMovePosition;  // zero: no move yet
  std::string m_clickSe;
};
