/*
 * Declares a text field that stores its string, placeholder, font, colours, alignment and input
 * flags for other code to read. The appearance setters only assign members and send no event. Text
 * enters through setString() or insertText(), which share the length limit, and the events reach a
 * single listener through report().
 */
#pragma once

#include <functional>
#include <string>

#include "Engine/Label.h"
#include "UI/Widget.h"

namespace engine::ui {

// A one-line text input of the layout files. The game uses it as a template for the native edit box
// (its size, font and maximum length); typing into it goes through insertText().
class TextField : public Widget {
 public:
  enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
  using ccTextFieldCallback = std::function<void(Ref*, EventType)>;

  static TextField* create();
  static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
  bool init() override;

  // Replaces the text and applies the limit, but sends no event; insertText() is the variant that
  // reports.
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  int getStringLength() const;
  void setPlaceHolder(const std::string& text) { placeholder_ = text; }
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setPlaceHolderColor(const Color4B& color) { placeholderColor_ = color; }
  const Color4B& getPlaceHolderColor() const { return placeholderColor_; }
  void setFontName(const std::string& name) { fontName_ = name; }
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float size) { fontSize_ = size; }
  float getFontSize() const { return fontSize_; }
  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }
  void setMaxLengthEnabled(bool enabled) { maxLengthEnabled_ = enabled; }
  bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
  // Affects later setString() and insertText() calls; text already stored is not cut again. It
  // needs setMaxLengthEnabled(true) and a value above 0 to act.
  void setMaxLength(int length) { maxLength_ = length; }
  int getMaxLength() const { return maxLength_; }
  // Only a stored flag: getString() still returns the plain text.
  void setPasswordEnabled(bool enabled) { passwordEnabled_ = enabled; }
  bool isPasswordEnabled() const { return passwordEnabled_; }
  void setTextHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
  TextHAlignment getTextHorizontalAlignment() const { return hAlignment_; }
  void setTextVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
  TextVAlignment getTextVerticalAlignment() const { return vAlignment_; }

  void attachWithIME();
  void detachWithIME();
  bool isAttachedWithIME() const { return attached_; }
  // Typed text, cut at the maximum length when it is enabled.
  void insertText(const std::string& text);
  void deleteBackward();
  // Holds one listener: a new one replaces the old, and an empty one silences report().
  void addEventListener(const ccTextFieldCallback& callback) { eventCallback_ = callback; }

 protected:
  TextField() = default;
  // Adds attaching to the base release handling, so a tap inside the field starts input.
  void releaseUpEvent() override;
  void report(EventType type);

 private:
  std::string text_;
  std::string placeholder_;
  Color4B placeholderColor_ = Color4B(166, 166, 166, 255);
  std::string fontName_;
  float fontSize_ = 20.0f;
  Color4B textColor_ = Color4B::WHITE;
  bool maxLengthEnabled_ = false;
  int maxLength_ = 0;
  bool passwordEnabled_ = false;
  TextHAlignment hAlignment_ = TextHAlignment::LEFT;
  TextVAlignment vAlignment_ = TextVAlignment::TOP;
  // Guards attachWithIME() and detachWithIME(), so a repeated call reports nothing.
  bool attached_ = false;
  ccTextFieldCallback eventCallback_;
};

}  // namespace engine::ui
