#pragma once

#include <string>

#include "UI/Widget.h"

namespace engine::ui {

// A container widget: an optional background colour or picture and optional clipping of its
// children (touches outside a clipping layout do not reach its children). Anchored bottom-left.
class Layout : public Widget {
 public:
  enum class BackGroundColorType { NONE, SOLID, GRADIENT };
  enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };

  static Layout* create();
  bool init() override;

  void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
  bool isClippingEnabled() const { return clippingEnabled_; }
  bool isClippingForTouch() const override { return clippingEnabled_; }

  void setBackGroundColorType(BackGroundColorType type) { backGroundColorType_ = type; }
  BackGroundColorType getBackGroundColorType() const { return backGroundColorType_; }
  void setBackGroundColor(const Color3B& color) { backGroundColor_ = color; }
  const Color3B& getBackGroundColor() const { return backGroundColor_; }
  void setBackGroundColorOpacity(GLubyte opacity) { backGroundColorOpacity_ = opacity; }
  GLubyte getBackGroundColorOpacity() const { return backGroundColorOpacity_; }
  void setBackGroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);
  const std::string& getBackGroundImageFile() const { return backGroundImage_; }
  void setBackGroundImageScale9Enabled(bool enabled) { backGroundScale9_ = enabled; }
  void setBackGroundImageCapInsets(const Rect& capInsets) { backGroundCapInsets_ = capInsets; }
  const Rect& getBackGroundImageCapInsets() const { return backGroundCapInsets_; }

  void setLayoutType(Type type) { layoutType_ = type; }
  Type getLayoutType() const { return layoutType_; }

 protected:
  Layout() = default;

 private:
  bool clippingEnabled_ = false;
  BackGroundColorType backGroundColorType_ = BackGroundColorType::NONE;
  Color3B backGroundColor_ = Color3B::WHITE;
  GLubyte backGroundColorOpacity_ = 255;
  std::string backGroundImage_;
  bool backGroundScale9_ = false;
  Rect backGroundCapInsets_;
  Type layoutType_ = Type::ABSOLUTE;
};

}  // namespace engine::ui
