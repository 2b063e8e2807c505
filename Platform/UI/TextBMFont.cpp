/*
 * Shows bitmap-font text by forwarding string and font calls to one Label and copying the label's
 * size into the widget after each change.
 */
#include "UI/TextBMFont.h"

#include "Engine/Label.h"

namespace engine::ui {

TextBMFont* TextBMFont::create() {
  auto* text = new TextBMFont();
  if (!text->init()) {
    delete text;
    return nullptr;
  }
  text->autorelease();
  return text;
}

TextBMFont* TextBMFont::create(const std::string& string, const std::string& fntFile) {
  TextBMFont* text = create();
  // The font goes in first, so the size taken after setString() is measured with it.
  text->setFntFile(fntFile);
  text->setString(string);
  return text;
}

bool TextBMFont::init() {
  if (!Widget::init()) return false;
  label_ = Label::createWithBMFont("", "");
  // Retained because the label is not added as a child; the destructor gives this reference back.
  label_->retain();
  return true;
}

TextBMFont::~TextBMFont() {
  // Null when init() stopped at Widget::init() and create() deletes the object.
  if (label_) label_->release();
}

void TextBMFont::setFntFile(const std::string& fntFile) {
  label_->setBMFontFilePath(fntFile);
  setContentSize(label_->getContentSize());
}

const std::string& TextBMFont::getFntFile() const { return label_->getBMFontFilePath(); }

void TextBMFont::setString(const std::string& text) {
  label_->setString(text);
  setContentSize(label_->getContentSize());
}

const std::string& TextBMFont::getString() const { return label_->getString(); }

int TextBMFont::getStringLength() const { return label_->getStringLength(); }

Size TextBMFont::getVirtualRendererSize() const { return label_->getContentSize(); }

Node* TextBMFont::getVirtualRenderer() { return label_; }

}  // namespace engine::ui
