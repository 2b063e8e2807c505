#pragma once

#include <string>

#include "Engine/Color.h"
#include "UI/Widget.h"

namespace engine::ui {

class EditBox;

// Receives the native keyboard's events of an edit box, on the main thread.
class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox* editBox) {}
  virtual void editBoxEditingDidEnd(EditBox* editBox) {}
  virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {}
  virtual void editBoxReturn(EditBox* editBox) = 0;
};

// The platform's native text input. Headless, the keyboard is driven by openKeyboard(), typeText()
// (typing or pasting), pressReturn() and closeKeyboard(); a tap on the box opens the keyboard.
// The keyboard stops accepting characters at the maximum length (0: no limit); events, in order:
// editing began on opening; text changed after each typed text; on the return key, return and then
// editing ended (the keyboard closes); editing ended when closed otherwise.
class EditBox : public Widget {
 public:
  enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };
  enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
  enum class InputFlag { PASSWORD, SENSITIVE, INITIAL_CAPS_WORD, INITIAL_CAPS_SENTENCE, INITIAL_CAPS_ALL_CHARACTERS };

  // The background is a stretchable picture with the given cap insets.
  static EditBox* create(const Size& size, const std::string& normalImage, const Rect& capInsets = Rect::ZERO,
                         TextureResType type = TextureResType::LOCAL);
  bool initWithSizeAndBackgroundFile(const Size& size, const std::string& normalImage, const Rect& capInsets,
                                     TextureResType type);

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setPlaceHolder(const std::string& text) { placeholder_ = text; }
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setFontName(const std::string& name) { fontName_ = name; }
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(int size) { fontSize_ = size; }
  int getFontSize() const { return fontSize_; }
  void setFontColor(const Color3B& color) { fontColor_ = Color4B(color, 255); }
  void setFontColor(const Color4B& color) { fontColor_ = color; }
  const Color4B& getFontColor() const { return fontColor_; }
  void setPlaceholderFontColor(const Color4B& color) { placeholderColor_ = color; }
  void setMaxLength(int length) { maxLength_ = length; }
  int getMaxLength() const { return maxLength_; }
  void setReturnType(KeyboardReturnType type) { returnType_ = type; }
  KeyboardReturnType getReturnType() const { return returnType_; }
  void setInputMode(InputMode mode) { inputMode_ = mode; }
  InputMode getInputMode() const { return inputMode_; }
  void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
  InputFlag getInputFlag() const { return inputFlag_; }
  const std::string& getBackgroundFile() const { return backgroundFile_; }
  const Rect& getBackgroundCapInsets() const { return capInsets_; }

  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
  EditBoxDelegate* getDelegate() const { return delegate_; }

  void openKeyboard();
  void typeText(const std::string& text);
  void pressReturn();
  void closeKeyboard();
  bool isEditing() const { return editing_; }

 protected:
  EditBox() = default;
  void releaseUpEvent() override;

 private:
  std::string text_;
  std::string placeholder_;
  std::string fontName_;
  int fontSize_ = 20;
  Color4B fontColor_ = Color4B::WHITE;
  Color4B placeholderColor_ = Color4B(166, 166, 166, 255);
  int maxLength_ = 0;
  KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
  InputMode inputMode_ = InputMode::ANY;
  InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
  std::string backgroundFile_;
  Rect capInsets_;
  EditBoxDelegate* delegate_ = nullptr;  // not owned
  bool editing_ = false;
};

}  // namespace engine::ui
