#include "UI/ImageView.h"

#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"

namespace engine::ui {

ImageView* ImageView::create() {
  auto* view = new ImageView();
  if (!view->init()) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

ImageView* ImageView::create(const std::string& imageFile, TextureResType type) {
  auto* view = new ImageView();
  if (!view->init(imageFile, type)) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

bool ImageView::init() {
  if (!Widget::init()) return false;
  renderer_ = Sprite::create();
  renderer_->retain();
  ignoreContentAdaptWithSize(true);
  return true;
}

bool ImageView::init(const std::string& imageFile, TextureResType type) {
  if (!init()) return false;
  loadTexture(imageFile, type);
  return true;
}

ImageView::~ImageView() {
  if (renderer_) renderer_->release();
}

void ImageView::loadTexture(const std::string& fileName, TextureResType type) {
  if (fileName.empty() || !renderer_) return;
  if (type == TextureResType::PLIST) {
    if (!SpriteFrameCache::getInstance()->getSpriteFrameByName(fileName)) return;
    renderer_->setSpriteFrame(fileName);
  } else {
    renderer_->setTexture(fileName);
    if (renderer_->getResourceName() != fileName) return;
  }
  textureFile_ = fileName;
  textureType_ = type;
  if (ignoreSize_ && !scale9Enabled_) setContentSize(renderer_->getContentSize());
}

void ImageView::setScale9Enabled(bool enabled) {
  scale9Enabled_ = enabled;
  if (enabled) ignoreContentAdaptWithSize(false);
}

void ImageView::setTextureRect(const Rect& rect) {
  if (renderer_) renderer_->setTextureRect(rect);
}

Size ImageView::getVirtualRendererSize() const { return renderer_ ? renderer_->getContentSize() : Size::ZERO; }

Node* ImageView::getVirtualRenderer() { return renderer_; }

}  // namespace engine::ui
