/*
 * Builds a native edit box from a template text field on load and acts as its delegate. Typed text
 * passes through trimReturnCode() at each change and through adjustTextLength() when editing ends,
 * and the callbacks get the text read back from the box. Without the template there is no box:
 * setText() does nothing and getText() is empty.
 */
#include "Widget/Kit/TextBoxNode.h"

#include <algorithm>

#include "Core/NativeBridge.h"
#include "UI/ImageView.h"
#include "UI/TextField.h"

using engine::ui::EditBox;

const char* const TextBoxNode::BACKGROUND_IMAGE = "images/parts/frame/textbox.png";

void TextBoxNode::onLoaded() {
  BaseWidgetNode::onLoaded();
  auto* frame = dynamic_cast<engine::ui::ImageView*>(getChildByName("Frame"));
  auto* field = frame ? dynamic_cast<engine::ui::TextField*>(frame->getChildByName("TextField")) : nullptr;
  if (!field) return;
  EditBox* box = EditBox::create(field->getContentSize(), BACKGROUND_IMAGE, frame->getCapInsets());
  if (!box) return;
  m_editBox.reset(box);
  box->setPosition(field->getPosition());
  box->setAnchorPoint(field->getAnchorPoint());
  box->setFontName(field->getFontName());
  box->setFontSize(static_cast<int>(field->getFontSize()));
  box->setFontColor(engine::Color4B(0, 0, 0, 255));
  if (field->isMaxLengthEnabled()) box->setMaxLength(field->getMaxLength());
  box->setReturnType(EditBox::KeyboardReturnType::DONE);
  box->setInputMode(EditBox::InputMode::SINGLE_LINE);
  box->setDelegate(this);
  // The box joins the template's own parent, so the copied position and anchor put it in the same
  // place.
  frame->addChild(box);
  field->setVisible(false);
}

// Calls a copy, so a callback may replace the stored one while it runs. An unset callback is
// skipped.
void TextBoxNode::report(const std::function<void(const std::string&)>& callback, const std::string& text) {
  if (!callback) return;
  auto copy = callback;
  copy(text);
}

void TextBoxNode::editBoxEditingDidBegin(EditBox* editBox) { report(m_inputStartCallback, editBox->getText()); }

void TextBoxNode::editBoxTextChanged(EditBox* editBox, const std::string& text) {
  editBox->setText(trimReturnCode(text));
  report(m_changeTextCallback, editBox->getText());
}

// The return key reports through the change callback; the end callback belongs to
// editBoxEditingDidEnd().
void TextBoxNode::editBoxReturn(EditBox* editBox) { report(m_changeTextCallback, editBox->getText()); }

void TextBoxNode::editBoxEditingDidEnd(EditBox* editBox) {
  // Line breaks go first so that they don't use up the length limit.
  editBox->setText(adjustTextLength(trimReturnCode(editBox->getText())));
  report(m_inputEndCallback, editBox->getText());
}

void TextBoxNode::setText(const std::string& text) {
  if (m_editBox) m_editBox->setText(text);
}

std::string TextBoxNode::getText() const { return m_editBox ? m_editBox->getText() : std::string(); }

void TextBoxNode::setMaxLength(int length) {
  m_maxLength = length;
  // A limit of 10 lets the box take 20, and adjustTextLength() later cuts to 10. At 0 or less the
  // box gets 0 and nothing is cut.
  if (m_editBox) m_editBox->setMaxLength(length > 0 ? 2 * length : 0);
}

std::string TextBoxNode::trimReturnCode(const std::string& text) {
  std::string out = text;
  out.erase(std::remove(out.begin(), out.end(), '\n'), out.end());
  return out;
}

std::string TextBoxNode::adjustTextLength(const std::string& text) const {
  if (m_maxLength <= 0) return text;
  return NativeBridge::clipStringWithLength(text, static_cast<unsigned int>(m_maxLength));
}
