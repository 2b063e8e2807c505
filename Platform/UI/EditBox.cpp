#include "UI/EditBox.h"

#include "Engine/TextLayout.h"

namespace engine::ui {

EditBox* EditBox::create(const Size& size, const std::string& normalImage, const Rect& capInsets, TextureResType type) {
  auto* box = new EditBox();
  if (!box->initWithSizeAndBackgroundFile(size, normalImage, capInsets, type)) {
    delete box;
    return nullptr;
  }
  box->autorelease();
  return box;
}

bool EditBox::initWithSizeAndBackgroundFile(const Size& size, const std::string& normalImage, const Rect& capInsets,
                                            TextureResType) {
  if (!Widget::init()) return false;
  backgroundFile_ = normalImage;
  capInsets_ = capInsets;
  setContentSize(size);
  setTouchEnabled(true);
  return true;
}

void EditBox::setText(const std::string& text) { text_ = text; }

void EditBox::openKeyboard() {
  if (editing_) return;
  editing_ = true;
  retain();
  if (delegate_) delegate_->editBoxEditingDidBegin(this);
  release();
}

void EditBox::typeText(const std::string& text) {
  if (!editing_) openKeyboard();
  std::string typed = text_ + text;
  if (maxLength_ > 0) typed = TextLayout::utf8Prefix(typed, static_cast<size_t>(maxLength_));
  text_ = typed;
  retain();
  if (delegate_) delegate_->editBoxTextChanged(this, typed);
  release();
}

void EditBox::pressReturn() {
  if (!editing_) return;
  retain();
  if (delegate_) delegate_->editBoxReturn(this);
  closeKeyboard();
  release();
}

void EditBox::closeKeyboard() {
  if (!editing_) return;
  editing_ = false;
  retain();
  if (delegate_) delegate_->editBoxEditingDidEnd(this);
  release();
}

void EditBox::releaseUpEvent() {
  Widget::releaseUpEvent();
  openKeyboard();
}

}  // namespace engine::ui
