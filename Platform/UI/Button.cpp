#include "UI/Button.h"

#include "Engine/Label.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureCache.h"

namespace engine::ui {

Button* Button::create() {
  auto* button = new Button();
  if (!button->init()) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

Button* Button::create(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, TextureResType type) {
  Button* button = create();
  if (button) button->loadTextures(normalImage, selectedImage, disableImage, type);
  return button;
}

bool Button::init() {
  if (!Widget::init()) return false;
  title_ = Label::createWithSystemFont("", "", 14.0f);
  title_->retain();
  setTouchEnabled(true);
  return true;
}

Button::~Button() {
  if (title_) title_->release();
}

void Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          TextureResType type) {
  loadTextureNormal(normal, type);
  loadTexturePressed(selected, type);
  loadTextureDisabled(disabled, type);
}

void Button::loadTexture(std::string& slot, const std::string& file, TextureResType type, bool normal) {
  if (file.empty()) return;
  slot = file;
  if (!normal) return;
  Size size;
  if (type == TextureResType::PLIST) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file)) {
      size = frame->getOriginalSize();
    }
  } else if (Texture2D* texture = TextureCache::getInstance()->addImage(file)) {
    size = texture->getContentSize();
  }
  normalSize_ = size;
  if (!ignoreSize_ && getContentSize().equals(Size::ZERO)) setContentSize(size);
}

void Button::loadTextureNormal(const std::string& file, TextureResType type) {
  loadTexture(normalFile_, file, type, true);
}

void Button::loadTexturePressed(const std::string& file, TextureResType type) {
  loadTexture(pressedFile_, file, type, false);
}

void Button::loadTextureDisabled(const std::string& file, TextureResType type) {
  loadTexture(disabledFile_, file, type, false);
}

const std::string& Button::getCurrentFile() const {
  switch (brightStyle_) {
    case BrightStyle::HIGHLIGHT:
      return pressedFile_.empty() ? normalFile_ : pressedFile_;
    case BrightStyle::NONE:
      return disabledFile_.empty() ? normalFile_ : disabledFile_;
    default:
      return normalFile_;
  }
}

void Button::setTitleText(const std::string& text) { title_->setString(text); }

const std::string& Button::getTitleText() const { return title_->getString(); }

void Button::setTitleFontSize(float size) { title_->setSystemFontSize(size); }

float Button::getTitleFontSize() const { return title_->getSystemFontSize(); }

void Button::setTitleFontName(const std::string& name) { title_->setSystemFontName(name); }

const std::string& Button::getTitleFontName() const { return title_->getSystemFontName(); }

}  // namespace engine::ui
