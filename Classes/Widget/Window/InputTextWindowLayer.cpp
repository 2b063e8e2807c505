/*
 * Ties the on-screen keyboard to the window's opening and closing, and hands text and length limit
 * through to the text box. The box is looked up on each call, so nothing is cached.
 */
#include "Widget/Window/InputTextWindowLayer.h"

#include "UI/Text.h"
#include "Widget/Kit/TextBoxNode.h"

const char* const InputTextWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowInputText.csb";

TextBoxNode* InputTextWindowLayer::getTextBox() const { return dynamic_cast<TextBoxNode*>(getWindowPart("TextBox")); }

void InputTextWindowLayer::setExplain(const std::string& text) {
  if (auto* explain = dynamic_cast<engine::ui::Text*>(getWindowPart("Explain"))) explain->setString(text);
}

void InputTextWindowLayer::setMaxTextLength(int length) {
  if (TextBoxNode* box = getTextBox()) box->setMaxLength(length);
}

// A missing box reads the same as one left blank.
std::string InputTextWindowLayer::getText() const {
  TextBoxNode* box = getTextBox();
  return box ? box->getText() : "";
}

void InputTextWindowLayer::setText(const std::string& text) {
  if (TextBoxNode* box = getTextBox()) box->setText(text);
}

void InputTextWindowLayer::doOpen() {
  OkCancelWindowNode::doOpen();
  if (TextBoxNode* box = getTextBox()) box->openIME();
}

// Closes the keyboard here so that both answers, OK and cancel, take it away.
void InputTextWindowLayer::doClose() {
  OkCancelWindowNode::doClose();
  if (TextBoxNode* box = getTextBox()) box->closeIME();
}
