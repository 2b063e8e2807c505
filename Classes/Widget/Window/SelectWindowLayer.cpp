/*
 * Asks a question and sends "No" and "Yes" through the inherited cancel and OK handlers, so owners
 * get the same events as from other OK/cancel windows. A missing button is skipped.
 */
#include "Widget/Window/SelectWindowLayer.h"

#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"

const char* const SelectWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowSelect.csb";

void SelectWindowLayer::onLoaded() {
  // The plain window load: this window has its own answer buttons.
  BaseWindowNode::onLoaded();
  if (BaseButtonNode* no = getWindowButton("NoButton")) {
    no->setClickCallback([this](BaseButtonNode*) { onSelectCancel(); });
  }
  if (BaseButtonNode* yes = getWindowButton("YesButton"))
    yes->setClickCallback([this](BaseButtonNode*) { onSelectOk(); });
}

void SelectWindowLayer::setText(const std::string& text) {
  if (auto* label = dynamic_cast<engine::ui::Text*>(getWindowPart("Text"))) label->setString(text);
}
