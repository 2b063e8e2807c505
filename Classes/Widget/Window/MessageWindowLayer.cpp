/*
 * Shows a message in one of six layouts that share this class. A layout holds the message either
 * in a plain label or in a scrolling text view, and the code finds out which by looking the parts
 * up. The OK button closes the window unless its click callback is replaced.
 */
#include "Widget/Window/MessageWindowLayer.h"

#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Text/TextScrollViewNode.h"
#include "Widget/Text/TextViewUtil.h"

const char* const MessageWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowMessage.csb";
const char* const MessageWindowLayer::CSB_FILE_PATH_LONG = "layer/window/LayerWindowMessageLong.csb";
const char* const MessageWindowLayer::CSB_FILE_PATH_MIDDLE = "layer/window/LayerWindowMessageMiddle.csb";
const char* const MessageWindowLayer::CSB_FILE_PATH_LEVEL_UP = "layer/window/LayerWindowMessageLevelUp.csb";
const char* const MessageWindowLayer::CSB_FILE_PATH_MAX_LEVEL_UP = "layer/window/LayerWindowMessageMaxLevelUp.csb";
const char* const MessageWindowLayer::CSB_FILE_PATH_SKILL_LEVEL_UP = "layer/window/LayerWindowMessageSkillLevelUp.csb";

void MessageWindowLayer::onLoaded() {
  if (auto* view = dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView")))
    view->activateEngineScrollEvent();
  bindWindowButton("OkButton", nullptr, true, false);
  BaseWindowNode::onLoaded();
}

void MessageWindowLayer::setText(const std::string& text) {
  // The label wins when a layout has both parts; with neither, the text is dropped.
  if (auto* label = dynamic_cast<engine::ui::Text*>(getWindowPart("Text"))) {
    label->setString(text);
  } else if (auto* view = dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView"))) {
    fillTextViewAnew(view, text, false);
  }
}

void MessageWindowLayer::setOkButtonCallback(std::function<void(BaseButtonNode*)> fn) {
  // The callback goes onto the button itself and is not kept here, so it is lost when the button
  // is missing.
  if (BaseButtonNode* ok = getWindowButton("OkButton")) ok->setClickCallback(std::move(fn));
}
