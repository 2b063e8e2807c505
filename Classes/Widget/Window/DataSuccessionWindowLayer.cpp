/*
 * Shows the transfer code, its expiry and a scrolling explanation. The explanation is added once
 * at loading, because adding it at each opening would stack copies; opening only scrolls it back
 * to the top. Code and expiry are labels inside "InfoFrame", and a missing frame or label is
 * passed over silently.
 */
#include "Widget/Window/DataSuccessionWindowLayer.h"

#include "Core/SystemText.h"
#include "GameData/DatetimeData.h"
#include "UI/Text.h"
#include "Widget/Text/TextScrollViewNode.h"

const char* const DataSuccessionWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowDataSuccession.csb";

TextScrollViewNode* DataSuccessionWindowLayer::getTextView() const {
  return dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView"));
}

void DataSuccessionWindowLayer::onLoaded() {
  OkCancelWindowNode::onLoaded();
  if (TextScrollViewNode* view = getTextView()) {
    view->addTextToFront(SystemText::get("ST_MSG_INFO_DATA_SUCCESSION"), false);
    view->activateEngineScrollEvent();
  }
}

void DataSuccessionWindowLayer::doOpen() {
  OkCancelWindowNode::doOpen();
  if (TextScrollViewNode* view = getTextView()) view->head();
}

void DataSuccessionWindowLayer::setInfoText(const char* name, const std::string& text) {
  engine::Node* frame = getWindowPart("InfoFrame");
  if (auto* label = frame ? dynamic_cast<engine::ui::Text*>(frame->getChildByName(name)) : nullptr) {
    label->setString(text);
  }
}

void DataSuccessionWindowLayer::setSuccessionId(const std::string& id) { setInfoText("IdText", id); }

void DataSuccessionWindowLayer::setLimitDate(const std::string& text) {
  if (text.empty()) {
    setInfoText("LimitText", "");
    return;
  }
  const DatetimeData limit(text);
  // The localized format must take five values in this order: year, month, day, hour, minutes.
  // Seconds aren't shown.
  setInfoText("LimitText",
              SystemText::getWithFormat("ST_MSG_DATA_SUCCESSION_LIMIT_TIME", limit.getYear(), limit.getMonth(),
                                        limit.getDay(), limit.getHour(), limit.getMinutes()));
}
