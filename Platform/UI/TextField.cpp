/*
 * Keeps a text field's string and input state and reports changes to one listener. A touch
 * released on the field attaches it to input, and insertText() and deleteBackward() edit the
 * string. State is updated before each report, so the listener reads the new value.
 */
#include "UI/TextField.h"

#include "Engine/TextLayout.h"

namespace engine::ui {

TextField* TextField::create() {
  auto* field = new TextField();
  if (!field->init()) {
    delete field;
    return nullptr;
  }
  field->autorelease();
  return field;
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
  TextField* field = create();
  field->setPlaceHolder(placeholder);
  field->setFontName(fontName);
  field->setFontSize(fontSize);
  return field;
}

bool TextField::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

void TextField::setString(const std::string& text) {
  // A limit of 0 or less counts as no limit, even when enabled.
  text_ = maxLengthEnabled_ && maxLength_ > 0 ? TextLayout::utf8Prefix(text, static_cast<size_t>(maxLength_)) : text;
}

int TextField::getStringLength() const { return static_cast<int>(TextLayout::utf8Length(text_)); }

void TextField::report(EventType type) {
  if (eventCallback_) {
    // The local copy keeps the running function alive if the callback replaces the listener.
    auto callback = eventCallback_;
    callback(this, type);
  }
}

void TextField::attachWithIME() {
  if (attached_) return;
  attached_ = true;
  report(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
  if (!attached_) return;
  attached_ = false;
  report(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& text) {
  setString(text_ + text);
  report(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
  const size_t length = TextLayout::utf8Length(text_);
  if (length == 0) return;
  // Counted in UTF-8 characters, not bytes: a length of 3 keeps a prefix of 2.
  text_ = TextLayout::utf8Prefix(text_, length - 1);
  report(EventType::DELETE_BACKWARD);
}

void TextField::releaseUpEvent() {
  Widget::releaseUpEvent();
  attachWithIME();
}

}  // namespace engine::ui
