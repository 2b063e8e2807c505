#pragma once

#include <string>

#include "Engine/Color.h"
#include "UI/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

// A button with normal, pressed and disabled pictures and an optional title. Touch is on from the
// start; the shown picture follows the bright style (disabled when not bright or not enabled,
// pressed while highlighted).
class Button : public Widget {
 public:
  static Button* create();
  static Button* create(const std::string& normalImage, const std::string& selectedImage = "",
                        const std::string& disableImage = "", TextureResType type = TextureResType::LOCAL);
  bool init() override;
  ~Button() override;

  void loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled = "",
                    TextureResType type = TextureResType::LOCAL);
  void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
  void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
  void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
  const std::string& getNormalFile() const { return normalFile_; }
  const std::string& getPressedFile() const { return pressedFile_; }
  const std::string& getDisabledFile() const { return disabledFile_; }
  // The picture of the current bright style.
  const std::string& getCurrentFile() const;

  void setScale9Enabled(bool enabled) { scale9Enabled_ = enabled; }
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
  const Rect& getCapInsetsNormalRenderer() const { return capInsets_; }

  // A flat colour to show where the picture file is missing (layouts give one so screens without
  // assets still look like themselves).
  void setFillColor(const Color4B& color) {
    fillColor_ = color;
    hasFillColor_ = true;
  }
  bool hasFillColor() const { return hasFillColor_; }
  const Color4B& getFillColor() const { return fillColor_; }
  void setTitleText(const std::string& text);
  const std::string& getTitleText() const;
  void setTitleFontSize(float size);
  float getTitleFontSize() const;
  void setTitleFontName(const std::string& name);
  const std::string& getTitleFontName() const;
  void setTitleColor(const Color3B& color) { titleColor_ = color; }
  const Color3B& getTitleColor() const { return titleColor_; }
  Label* getTitleRenderer() const { return title_; }

  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
  bool isPressedActionEnabled() const { return pressedActionEnabled_; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }

  Size getVirtualRendererSize() const override { return normalSize_; }

 protected:
  Button() = default;
  void loadTexture(std::string& slot, const std::string& file, TextureResType type, bool normal);

 private:
  Label* title_ = nullptr;  // retained; not a child
  std::string normalFile_;
  std::string pressedFile_;
  std::string disabledFile_;
  Size normalSize_;
  bool scale9Enabled_ = false;
  Rect capInsets_;
  Color3B titleColor_ = Color3B::WHITE;
  bool pressedActionEnabled_ = false;
  float zoomScale_ = 0.1f;
  Color4B fillColor_;
  bool hasFillColor_ = false;
};

}  // namespace engine::ui
