/*
 * Declares a slider widget whose owner sets a percentage and hears of changes through one
 * callback. Until onLoaded() binds the slider, reads give 0 and values set are lost.
 */
#pragma once

#include <functional>

#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine::ui {
class Slider;
}

// A slider "Slider" reporting its percentage on every event.
class BaseSliderNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(BaseSliderNode);

  void onLoaded() override;
  virtual void setPercent(int percent);
  int getPercent() const;
  // Replaces the earlier callback; an empty one stops the reports.
  void setChangeCallback(std::function<void(BaseSliderNode*, int)> fn) { m_changeCallback = std::move(fn); }

 protected:
  BaseSliderNode() = default;

 private:
  RetainedRef<engine::ui::Slider> m_slider;
  std::function<void(BaseSliderNode*, int)> m_changeCallback;
};
