/*
 * Shows a shop article with its price and explanation, and wires its close and exchange buttons.
 * Parts are looked up by name on each call, and a part that is absent or of another type is
 * skipped.
 */
#include "Widget/Window/ArticleWindowLayer.h"

#include "GameData/ItemData.h"
#include "Widget/Card/ItemBaseInfoNode.h"
#include "Widget/Text/TextScrollViewNode.h"
#include "Widget/Text/TextViewUtil.h"
#include "Widget/Kit/UsePointButtonNode.h"

const char* const ArticleWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowArticleUsePoint.csb";

void ArticleWindowLayer::onLoaded() {
  BaseWindowNode::onLoaded();
  if (auto* view = dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView")))
    view->activateEngineScrollEvent();
  bindWindowButton("CloseButton", nullptr, true, true);
  // The exchange button does not close the window, so whoever handles the callback decides what
  // follows.
  bindWindowButton("ExchangeButton", &m_usePointCallback, false, false);
}

void ArticleWindowLayer::setPoint(int point) {
  if (auto* exchange = dynamic_cast<UsePointButtonNode*>(getWindowPart("ExchangeButton"))) exchange->setPoint(point);
}

void ArticleWindowLayer::setEnabledButton(bool enabled) {
  if (BaseButtonNode* exchange = getWindowButton("ExchangeButton")) exchange->setEnabled(enabled);
}

void ArticleWindowLayer::setItemData(const ItemData& item) {
  if (auto* info = dynamic_cast<ItemBaseInfoNode*>(getWindowPart("ArticleInfo"))) info->setItemData(item);
  // Refilled from empty, so a second article does not add to the first one's text.
  fillTextViewAnew(dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView")), item.getExplain(), false);
}
