/*
 * Creates sprites and keeps the picture, texture rectangle and resource name they show in step.
 * The create functions go through make, which runs one of the init functions on a new object and
 * returns null if it fails. Whole textures are first wrapped in a SpriteFrame, so each way of
 * setting a picture ends in setSpriteFrame(SpriteFrame*), which also sets the content size. The
 * sprite holds references to its frame and shader until it is destroyed.
 */
#include "Engine/Sprite.h"

#include "Base/Log.h"
#include "Engine/GLProgram.h"
#include "Engine/GLProgramCache.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureCache.h"

namespace engine {

template <class F>
Sprite* Sprite::make(F init) {
  auto* sprite = new Sprite();
  if (!init(sprite)) {
    // A sprite whose init failed has not been autoreleased yet, so deleting it directly cannot
    // free it twice.
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

Sprite* Sprite::create() {
  return make([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
  return make([&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) {
    log("Sprite: no sprite frame named %s", frameName.c_str());
    return nullptr;
  }
  Sprite* sprite = createWithSpriteFrame(frame);
  // Replaces the texture file name that setSpriteFrame stored with the name the caller asked for.
  if (sprite) sprite->resourceName_ = frameName;
  return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return make([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  return make([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite::~Sprite() {
  if (spriteFrame_) spriteFrame_->release();
  if (program_) program_->release();
}

bool Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  // Set here so that sprites without a picture have a shader too; the other init functions pass
  // through init() before they set their picture.
  setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
  return true;
}

bool Sprite::initWithFile(const std::string& filename) {
  if (filename.empty()) return false;
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  if (!texture) return false;
  if (!initWithTexture(texture)) return false;
  // Must follow initWithTexture, which stores the texture's own path as the resource name.
  resourceName_ = filename;
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame || !init()) return false;
  setSpriteFrame(frame);
  return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
  if (!texture || !init()) return false;
  setTexture(texture);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  // A null frame leaves the present picture, rectangle and size as they were.
  if (!frame) return;
  safeAssign(spriteFrame_, frame);
  rect_ = frame->getRect();
  resourceName_ = frame->getTextureFile();
  // The size is the frame's original size, which may be larger than rect_ when a sheet stores its
  // picture trimmed.
  setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) return;
  setSpriteFrame(frame);
  resourceName_ = frameName;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const { return frame && frame == spriteFrame_; }

void Sprite::setTexture(const std::string& filename) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  if (!texture) return;
  setTexture(texture);
  resourceName_ = filename;
}

void Sprite::setTexture(Texture2D* texture) {
  if (!texture) return;
  const Rect rect(Vec2::ZERO, texture->getContentSize());
  SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect);
  setSpriteFrame(frame);
}

Texture2D* Sprite::getTexture() const { return spriteFrame_ ? spriteFrame_->getTexture() : nullptr; }

void Sprite::setTextureRect(const Rect& rect) {
  // Changes only the sprite's own rectangle and size, not the shared frame; the next
  // setSpriteFrame overwrites both.
  rect_ = rect;
  setContentSize(rect.size);
}

void Sprite::setGLProgram(GLProgram* program) {
  if (program) safeAssign(program_, program);
}

const std::string& Sprite::getGLProgramName() const {
  // The function returns a reference, so the empty name must outlive the call.
  static const std::string kNone;
  return program_ ? program_->getName() : kNone;
}

}  // namespace engine
