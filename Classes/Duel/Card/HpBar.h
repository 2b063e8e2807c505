#pragma once

#include "Engine/Geometry.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine {
class DrawNode;
class Sprite;
}  // namespace engine

// The hit-point gauge of a character card: the bar is clipped to hp / max of its width.
class HpBar {
 public:
  static const char* const FRAME_RED_FRAME_NAME;
  static const char* const FRAME_GREEN_FRAME_NAME;
  static const char* const FRAME_BLUE_FRAME_NAME;
  static const char* const FRAME_FRAME_NAME;
  static const char* const BAR_FRAME_NAME;

  // colour: 4 red, 2 green, 1 blue (the first set bit in that order picks the frame).
  HpBar(unsigned colour, int maxHp);
  ~HpBar();
  HpBar(const HpBar&) = delete;
  HpBar& operator=(const HpBar&) = delete;

  engine::Sprite* getDisplayObject() const { return frame_.get(); }
  void setCurrentHp(int hp);
  int getCurrentHp() const { return currentHp_; }
  int getMaxHp() const { return maxHp_; }
  // The width of the shown part of the bar.
  float getShownWidth() const { return shownWidth_; }
  const engine::Size& getBarSize() const { return barSize_; }

 private:
  void redraw();

  RetainedRef<engine::Sprite> frame_;
  engine::DrawNode* stencil_ = nullptr;  // owned by the clipping node under the frame
  engine::Size barSize_;
  int maxHp_;
  int currentHp_;
  float shownWidth_ = 0;
};
