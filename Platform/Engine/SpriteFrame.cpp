/*
 * Makes autoreleased frames that describe a rectangle of a texture and hold a reference to that
 * texture. The shorter factories and clone all end in the full createWithTexture, which accepts a
 * null texture.
 */
#include "Engine/SpriteFrame.h"

#include "Engine/Texture2D.h"
#include "Engine/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
  SpriteFrame* frame = createWithTexture(TextureCache::getInstance()->addImage(textureFile), rect);
  // Records the requested name even when the image did not load, so the result is a frame without
  // a texture rather than null.
  frame->textureFile_ = textureFile;
  return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
  auto* frame = new SpriteFrame();
  frame->setTexture(texture);
  if (texture) frame->textureFile_ = texture->getPath();
  frame->rect_ = rect;
  frame->rotated_ = rotated;
  frame->offset_ = offset;
  frame->originalSize_ = originalSize;
  frame->autorelease();
  return frame;
}

SpriteFrame::~SpriteFrame() {
  if (texture_) texture_->release();
}

void SpriteFrame::setTexture(Texture2D* texture) { safeAssign(texture_, texture); }

SpriteFrame* SpriteFrame::clone() const {
  SpriteFrame* copy = createWithTexture(texture_, rect_, rotated_, offset_, originalSize_);
  // Without a texture the factory leaves the file name empty, and setTextureFile may have changed
  // it, so it is copied separately.
  copy->textureFile_ = textureFile_;
  return copy;
}

}  // namespace engine
