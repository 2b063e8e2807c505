/*
 * Shows what a draw costs and passes the answer on. Icon, cost and held count all go straight to
 * the OK button, which is looked up on each call and keeps no copy here, so a layout without it
 * drops them quietly.
 */
#include "Widget/Window/GachaUseTicketWindowLayer.h"

#include "Widget/Text/TextScrollViewNode.h"
#include "Widget/Text/TextViewUtil.h"
#include "Widget/Kit/UseItemButtonNode.h"

const char* const GachaUseTicketWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowGachaUseTicket.csb";

namespace {
// Searches only the direct children of "Window", and gives null when the frame or button is
// missing or the button has another type.
UseItemButtonNode* okButton(engine::Node* window) {
  engine::Node* frame = window->getChildByName("Window");
  return frame ? dynamic_cast<UseItemButtonNode*>(frame->getChildByName("OkButton")) : nullptr;
}
}  // namespace

void GachaUseTicketWindowLayer::onLoaded() {
  OkCancelWindowNode::onLoaded();
  if (auto* view = dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView")))
    view->activateEngineScrollEvent();
}

void GachaUseTicketWindowLayer::setExplain(const std::string& text) {
  fillTextViewAnew(dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView")), text, true);
}

// Overrides the base handler to leave out its close().
void GachaUseTicketWindowLayer::onSelectOk() { callEvent(EVENT_TYPE_OK); }

void GachaUseTicketWindowLayer::setItemIconPath(const std::string& path) {
  if (UseItemButtonNode* ok = okButton(this)) ok->setItemIconPath(path);
}

void GachaUseTicketWindowLayer::setItemConsumeNum(int count) {
  if (UseItemButtonNode* ok = okButton(this)) ok->setItemConsumeNum(count);
}

void GachaUseTicketWindowLayer::setItemNum(int count) {
  if (UseItemButtonNode* ok = okButton(this)) ok->setItemNum(count);
}
