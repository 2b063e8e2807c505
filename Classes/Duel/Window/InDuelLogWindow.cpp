/*
 * Wraps the match log layout: lines are appended to its scrolling text view, and its close button
 * forwards to the close_ delegate. The constructor finds both parts by name, and the other methods
 * do nothing for a part the layout lacks.
 */
#include "Duel/Window/InDuelLogWindow.h"

#include "Core/GameCSLoader.h"
#include "Engine/Node.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Text/TextScrollViewNode.h"

const char* const InDuelLogWindow::NODE_CSB_FILE_PATH = "layer/window/LayerWindowMatchLog.csb";

InDuelLogWindow::InDuelLogWindow() {
  setWindowNode(GameCSLoader::createNode(NODE_CSB_FILE_PATH), "InDuelLogWindow");
  textView_ = dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView"));
  if (textView_) textView_->activateEngineScrollEvent();
  closeButton_ = dynamic_cast<BaseButtonNode*>(getWindowPart("CloseButton"));
  if (closeButton_) {
    closeButton_->setClickSeCancel();
    closeButton_->setClickCallback([this](BaseButtonNode*) {
      // close_ is checked at the click, so it can be set after construction.
      if (close_) close_();
    });
  }
}

InDuelLogWindow::~InDuelLogWindow() = default;

void InDuelLogWindow::addLog(std::string line) {
  // Without a text view the line is dropped, not kept for later.
  if (textView_) textView_->addTextToBack(std::move(line), false);
}

void InDuelLogWindow::setEnable(bool enable) {
  // Only the close button is switched; lines can still be added while it is disabled.
  if (closeButton_) closeButton_->setEnabled(enable);
}
