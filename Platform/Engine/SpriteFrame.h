#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/Ref.h"

namespace engine {

class Texture2D;

// A rectangle of a texture. A sheet whose picture is not on the device still yields its frames (with
// no texture), so layouts and widgets behave the same headless.
class SpriteFrame : public Ref {
 public:
  static SpriteFrame* create(const std::string& textureFile, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                        const Size& originalSize);
  ~SpriteFrame() override;

  Texture2D* getTexture() const { return texture_; }
  void setTexture(Texture2D* texture);
  const Rect& getRect() const { return rect_; }
  void setRect(const Rect& rect) { rect_ = rect; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }
  // The texture file (or key) the frame was made from.
  const std::string& getTextureFile() const { return textureFile_; }
  void setTextureFile(const std::string& file) { textureFile_ = file; }

  SpriteFrame* clone() const;

 private:
  SpriteFrame() = default;

  Texture2D* texture_ = nullptr;  // retained
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
  std::string textureFile_;
};

}  // namespace engine
