#pragma once

#include "Core/InputInfo.h"
#include "Engine/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// A design-size layer scaled uniformly to fit the visible area and centred in it. It claims every
// touch (without swallowing it) and keeps a short history of touch state in design units.
class AutoScaleLayer : public engine::Layer {
 public:
  static AutoScaleLayer* create(float designWidth, float designHeight);
  bool init() override;

  // A copy of the history for this frame (the caller deletes it); then every entry moves one
  // place older, entry 0 keeping the live state.
  InputInfo* shiftInputBuffer();
  // Engine touch location to design units, truncated toward zero.
  engine::Vec2 adjustTouchPosition(const engine::Vec2& location) const;

  float getDesignWidth() const { return designWidth_; }
  float getDesignHeight() const { return designHeight_; }
  float getAutoScale() const { return scale_; }

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  void onTouchCancelled(engine::Touch* touch, engine::Event* event);

 protected:
  AutoScaleLayer(float designWidth, float designHeight);

 private:
  void clearHistory();

  float designWidth_;
  float designHeight_;
  float scale_ = 1.0f;
  bool touch_[InputInfo::HISTORY_SIZE];
  engine::Vec2 position_[InputInfo::HISTORY_SIZE];
};
