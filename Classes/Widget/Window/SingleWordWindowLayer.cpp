/*
 * Loads the timeline from its own layout file, which is also where the window's parts come from.
 */
#include "Widget/Window/SingleWordWindowLayer.h"

#include "UI/Text.h"

const char* const SingleWordWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowSingleWord.csb";

void SingleWordWindowLayer::onLoaded() {
  BaseWindowNode::onLoaded();
  addActionTimeLine(CSB_FILE_PATH, true);
}

void SingleWordWindowLayer::setText(const std::string& text) {
  if (auto* label = dynamic_cast<engine::ui::Text*>(getWindowPart("Text"))) label->setString(text);
}
