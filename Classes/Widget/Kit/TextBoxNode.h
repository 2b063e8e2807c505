#pragma once

#include <functional>
#include <string>

#include "UI/EditBox.h"
#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

// A one-line text input: the platform's native edit box laid over the template text field
// "Frame"/"TextField" of the layout. Line breaks are dropped; the length limit is applied when
// editing ends.
class TextBoxNode : public BaseWidgetNode, public engine::ui::EditBoxDelegate {
 public:
  CREATE_FUNC(TextBoxNode);

  static const char* const BACKGROUND_IMAGE;

  void onLoaded() override;
  void editBoxEditingDidBegin(engine::ui::EditBox* editBox) override;
  void editBoxEditingDidEnd(engine::ui::EditBox* editBox) override;
  void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;
  void editBoxReturn(engine::ui::EditBox* editBox) override;

  void setText(const std::string& text);
  std::string getText() const;
  // The keyboard takes up to twice as many characters; the text is cut to n when editing ends.
  void setMaxLength(int length);
  int getMaxLength() const { return m_maxLength; }
  void openIME() {}
  void closeIME() {}

  void setInputStartCallback(std::function<void(const std::string&)> fn) { m_inputStartCallback = std::move(fn); }
  void setInputEndCallback(std::function<void(const std::string&)> fn) { m_inputEndCallback = std::move(fn); }
  void setChangeTextCallback(std::function<void(const std::string&)> fn) { m_changeTextCallback = std::move(fn); }

  static std::string trimReturnCode(const std::string& text);
  std::string adjustTextLength(const std::string& text) const;

  engine::ui::EditBox* getEditBox() const { return m_editBox.get(); }

 protected:
  TextBoxNode() = default;

 private:
  static void report(const std::function<void(const std::string&)>& callback, const std::string& text);

  RetainedRef<engine::ui::EditBox> m_editBox;
  std::function<void(const std::string&)> m_inputStartCallback;
  std::function<void(const std::string&)> m_inputEndCallback;
  std::function<void(const std::string&)> m_changeTextCallback;
  int m_maxLength = 0;
};
