/*
 * Wraps a Label as a widget, forwarding text, font and effect settings to it. While ignoreSize_ is
 * set, updateSize() copies the label's size to the widget; otherwise the widget keeps the size it
 * was given.
 */
#include "UI/Text.h"

namespace engine::ui {

Text* Text::create() {
  auto* text = new Text();
  if (!text->init()) {
    delete text;
    return nullptr;
  }
  text->autorelease();
  return text;
}

Text* Text::create(const std::string& string, const std::string& fontName, float fontSize) {
  Text* text = create();
  text->setFontName(fontName);
  text->setFontSize(fontSize);
  // Set last, so the size measured by updateSize() includes the font name, which setFontName()
  // does not measure itself.
  text->setString(string);
  return text;
}

bool Text::init() {
  if (!Widget::init()) return false;
  label_ = Label::createWithSystemFont("", "", 20.0f);
  // This reference keeps the label alive beyond its autorelease; the destructor gives it back.
  label_->retain();
  // Needs the label in place, because it measures the label through updateSize().
  ignoreContentAdaptWithSize(true);
  return true;
}

Text::~Text() {
  if (label_) label_->release();
}

void Text::setString(const std::string& text) {
  label_->setString(text);
  updateSize();
}

const std::string& Text::getString() const { return label_->getString(); }

int Text::getStringLength() const { return label_->getStringLength(); }

void Text::setFontSize(float size) {
  label_->setSystemFontSize(size);
  updateSize();
}

float Text::getFontSize() const { return label_->getSystemFontSize(); }

void Text::setFontName(const std::string& name) { label_->setSystemFontName(name); }

const std::string& Text::getFontName() const { return label_->getSystemFontName(); }

void Text::setTextColor(const Color4B& color) { label_->setTextColor(color); }

const Color4B& Text::getTextColor() const { return label_->getTextColor(); }

void Text::setTextAreaSize(const Size& size) {
  textAreaSize_ = size;
  // The label gets the area in both modes. The widget then takes either the label's resulting size
  // or exactly the given one.
  label_->setDimensions(size.width, size.height);
  if (ignoreSize_) {
    updateSize();
  } else {
    setContentSize(size);
  }
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) { label_->setHorizontalAlignment(alignment); }

TextHAlignment Text::getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }

void Text::setTextVerticalAlignment(TextVAlignment alignment) { label_->setVerticalAlignment(alignment); }

TextVAlignment Text::getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }

Size Text::getAutoRenderSize() const { return label_->getContentSize(); }

void Text::enableOutline(const Color4B& color, int size) { label_->enableOutline(color, size); }

void Text::enableShadow(const Color4B& color, const Size& offset) { label_->enableShadow(color, offset); }

void Text::disableEffect() { label_->disableEffect(); }

void Text::ignoreContentAdaptWithSize(bool ignore) {
  // Comes first so that updateSize() sees the new mode. Switching to a fixed size leaves the
  // present content size as it is.
  Widget::ignoreContentAdaptWithSize(ignore);
  updateSize();
}

void Text::updateSize() {
  // The label check lets size updates arrive before init() has created the label.
  if (label_ && ignoreSize_) setContentSize(label_->getContentSize());
}

Size Text::getVirtualRendererSize() const { return label_->getContentSize(); }

Node* Text::getVirtualRenderer() { return label_; }

}  // namespace engine::ui
