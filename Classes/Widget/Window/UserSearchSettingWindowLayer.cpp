/*
 * Takes the search text through a text box and ties the keyboard to the window's opening and
 * closing. The length limit is set once at load; the box itself is looked up on each use.
 */
#include "Widget/Window/UserSearchSettingWindowLayer.h"

#include "Widget/Kit/TextBoxNode.h"

const char* const UserSearchSettingWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowFriendSearchSetting.csb";

TextBoxNode* UserSearchSettingWindowLayer::getTextBox() const {
  return dynamic_cast<TextBoxNode*>(getWindowPart("TextBox"));
}

void UserSearchSettingWindowLayer::onLoaded() {
  OkCancelWindowNode::onLoaded();
  if (TextBoxNode* box = getTextBox()) {
    box->setChangeTextCallback([](const std::string&) {});
    box->setMaxLength(MAX_TEXT_LENGTH);
  }
}

// A missing box reads the same as one left blank.
std::string UserSearchSettingWindowLayer::getText() const {
  TextBoxNode* box = getTextBox();
  return box ? box->getText() : "";
}

void UserSearchSettingWindowLayer::setText(const std::string& text) {
  if (TextBoxNode* box = getTextBox()) box->setText(text);
}

void UserSearchSettingWindowLayer::doOpen() {
  OkCancelWindowNode::doOpen();
  if (TextBoxNode* box = getTextBox()) box->openIME();
}

// Runs for OK and cancel alike, so the keyboard goes with either answer.
void UserSearchSettingWindowLayer::doClose() {
  OkCancelWindowNode::doClose();
  if (TextBoxNode* box = getTextBox()) box->closeIME();
}
