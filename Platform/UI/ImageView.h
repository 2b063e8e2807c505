#pragma once

#include <string>

#include "UI/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

// A picture from a file or a sprite frame, optionally stretchable (scale-9) with cap insets.
// Loading a picture sets the content size to the picture's, unless a custom size is kept
// (ignoreContentAdaptWithSize(false), the default once scale-9 is on); the size of a layout file wins.
class ImageView : public Widget {
 public:
  static ImageView* create();
  static ImageView* create(const std::string& imageFile, TextureResType type = TextureResType::LOCAL);
  bool init() override;
  bool init(const std::string& imageFile, TextureResType type);
  ~ImageView() override;

  // A missing picture keeps the old one (logged by the caches).
  void loadTexture(const std::string& fileName, TextureResType type = TextureResType::LOCAL);
  const std::string& getTextureFile() const { return textureFile_; }
  TextureResType getTextureResType() const { return textureType_; }

  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
  const Rect& getCapInsets() const { return capInsets_; }
  void setTextureRect(const Rect& rect);

  // A flat colour to show where the picture file is missing (layouts give one so screens without
  // assets still look like themselves).
  void setFillColor(const Color4B& color) {
    fillColor_ = color;
    hasFillColor_ = true;
  }
  bool hasFillColor() const { return hasFillColor_; }
  const Color4B& getFillColor() const { return fillColor_; }
  Size getVirtualRendererSize() const override;
  Node* getVirtualRenderer() override;
  const Sprite* getRendererSprite() const { return renderer_; }

 protected:
  ImageView() = default;

 private:
  Sprite* renderer_ = nullptr;  // retained; not a child
  std::string textureFile_;
  TextureResType textureType_ = TextureResType::LOCAL;
  bool scale9Enabled_ = false;
  Rect capInsets_;
  Color4B fillColor_;
  bool hasFillColor_ = false;
};

}  // namespace engine::ui
