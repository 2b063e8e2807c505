#pragma once

#include <string>

#include "Engine/Node.h"

namespace engine {

class GLProgram;
class SpriteFrame;
class Texture2D;

// A picture: a texture file, a named sprite frame or a frame. Its content size is the frame's
// original size (zero without a picture). Anchored at its centre.
class Sprite : public Node {
 public:
  static Sprite* create();
  // Null when the file cannot be loaded.
  static Sprite* create(const std::string& filename);
  // Null when the cache has no frame of that name.
  static Sprite* createWithSpriteFrameName(const std::string& frameName);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithTexture(Texture2D* texture);

  bool init() override;
  bool initWithFile(const std::string& filename);
  bool initWithSpriteFrame(SpriteFrame* frame);
  bool initWithTexture(Texture2D* texture);
  ~Sprite() override;

  void setSpriteFrame(SpriteFrame* frame);
  // Does nothing when the cache has no frame of that name.
  void setSpriteFrame(const std::string& frameName);
  SpriteFrame* getSpriteFrame() const { return spriteFrame_; }
  bool isFrameDisplayed(SpriteFrame* frame) const;
  // Shows the whole texture of that file (keeps the picture when the file cannot be loaded).
  void setTexture(const std::string& filename);
  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const;
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return rect_; }
  // The file or frame name last shown.
  const std::string& getResourceName() const { return resourceName_; }

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedY() const { return flippedY_; }

  // A flat colour to show where the picture file is missing (layouts give one so screens without
  // assets still look like themselves).
  void setFillColor(const Color4B& color) {
    fillColor_ = color;
    hasFillColor_ = true;
  }
  bool hasFillColor() const { return hasFillColor_; }
  const Color4B& getFillColor() const { return fillColor_; }
  // The shader the sprite draws with (the plain textured one by default).
  void setGLProgram(GLProgram* program);
  GLProgram* getGLProgram() const { return program_; }
  const std::string& getGLProgramName() const;

 protected:
  Sprite() = default;

 private:
  template <class F>
  static Sprite* make(F init);

  SpriteFrame* spriteFrame_ = nullptr;  // retained
  GLProgram* program_ = nullptr;        // retained
  Rect rect_;
  std::string resourceName_;
  bool flippedX_ = false;
  bool flippedY_ = false;
  Color4B fillColor_;
  bool hasFillColor_ = false;
};

}  // namespace engine
