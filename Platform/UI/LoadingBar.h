/*
 * Holds the state of a loading bar: a texture name, a fill percentage, a direction and stretch
 * settings. The setters only store values, and getFilledWidth() derives the filled part from the
 * content size on each call.
 */
#pragma once

#include <string>

#include "UI/Widget.h"

namespace engine::ui {

// A bar filled to a percentage (0..100) from the left or the right.
class LoadingBar : public Widget {
 public:
  enum class Direction { LEFT, RIGHT };

  static LoadingBar* create();
  // Starts the bar empty by default, whereas create() without arguments leaves percent_ at its
  // initial 100, a full bar.
  static LoadingBar* create(const std::string& textureName, float percentage = 0.0f);
  bool init() override;

  void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL) { textureFile_ = file; }
  const std::string& getTextureFile() const { return textureFile_; }
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
  const Rect& getCapInsets() const { return capInsets_; }
  // Width of the filled part in points.
  float getFilledWidth() const { return getContentSize().width * percent_ / 100.0f; }

 protected:
  // Protected, so outside code goes through create(), which also runs init() and autorelease().
  LoadingBar() = default;

 private:
  std::string textureFile_;
  float percent_ = 100.0f;
  Direction direction_ = Direction::LEFT;
  bool scale9Enabled_ = false;
  Rect capInsets_;
};

}  // namespace engine::ui
