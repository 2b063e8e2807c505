/*
 * Loads a question window and sends its two buttons to the OK and cancel handlers inherited from
 * OkCancelWindowNode. It bypasses that class's own onLoaded(), so anything added there doesn't
 * reach this window.
 */
#include "Widget/Window/CheckWindowLayer.h"

#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"

const char* const CheckWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowCheck.csb";

void CheckWindowLayer::onLoaded() {
  // The plain window load: this window has its own answer buttons.
  BaseWindowNode::onLoaded();
  if (BaseButtonNode* no = getWindowButton("CancelButton")) {
    no->setClickCallback([this](BaseButtonNode*) { onSelectCancel(); });
    no->setClickSeCancel();
  }
  if (BaseButtonNode* yes = getWindowButton("OkButton"))
    yes->setClickCallback([this](BaseButtonNode*) { onSelectOk(); });
}

// Without a text part named "Text" the call does nothing.
void CheckWindowLayer::setText(const std::string& text) {
  if (auto* label = dynamic_cast<engine::ui::Text*>(getWindowPart("Text"))) label->setString(text);
}
