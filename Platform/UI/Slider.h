/*
 * Declares a slider whose value is set by code through setPercent() or by touch through
 * setPercentFromTouch(), with only the second path reporting a change. Textures are kept as file
 * names.
 */
#pragma once

#include <functional>
#include <string>

#include "UI/Widget.h"

namespace engine::ui {

// A horizontal slider 0..max percent. A touch on it moves the ball to the finger (and follows it);
// each change of the percentage by touch reports ON_PERCENTAGE_CHANGED. setPercent() never reports.
class Slider : public Widget {
 public:
  enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
  using ccSliderCallback = std::function<void(Ref*, EventType)>;

  // Returns an autoreleased slider, or null if init() fails; a caller that keeps it outside the
  // node tree must retain it.
  static Slider* create();
  bool init() override;

  void loadBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL) { barFile_ = file; }
  void loadProgressBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL) {
    progressFile_ = file;
  }
  void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                            const std::string& disabled = "", TextureResType type = TextureResType::LOCAL) {
    ballFile_ = normal;
  }
  const std::string& getBarFile() const { return barFile_; }
  const std::string& getProgressBarFile() const { return progressFile_; }
  const std::string& getBallFile() const { return ballFile_; }

  void setPercent(int percent);
  int getPercent() const { return percent_; }
  // Values below 1 are raised to 1, and the current percentage is clamped to the new maximum
  // without an event.
  void setMaxPercent(int maxPercent);
  int getMaxPercent() const { return maxPercent_; }
  // Replaces the previous listener; an empty function turns reporting off.
  void addEventListener(const ccSliderCallback& callback) { eventCallback_ = callback; }

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

 protected:
  Slider() = default;
  // Takes world coordinates and does nothing while the slider has no width.
  void setPercentFromTouch(const Vec2& worldPoint);
  void report(EventType type);

 private:
  // Stays within 0 to maxPercent_, since both setters and the touch path clamp it.
  int percent_ = 0;
  int maxPercent_ = 100;
  std::string barFile_;
  std::string progressFile_;
  std::string ballFile_;
  ccSliderCallback eventCallback_;
};

}  // namespace engine::ui
