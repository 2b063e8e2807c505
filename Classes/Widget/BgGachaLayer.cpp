/*
 * Finds the page view, the list and the button of the gacha background by layout name; a child of
 * another type leaves its reference null.
 */
#include "Widget/BgGachaLayer.h"

#include "Widget/BaseButtonNode.h"
#include "Widget/PageViewNode.h"
#include "Widget/ScrollViewNode.h"

const char* const BgGachaLayer::CSB_FILE_PATH = "layer/bg/LayerBgGacha.csb";

void BgGachaLayer::onLoaded() {
  BaseWidgetNode::onLoaded();
  m_titlePageView.reset(dynamic_cast<PageViewNode*>(getChildByName("PageView")));
  m_gachaListView.reset(dynamic_cast<ScrollViewNode*>(getChildByName("ScrollView")));
  m_goToAllCardButton.reset(dynamic_cast<BaseButtonNode*>(getChildByName("GoToAllCardButton")));
}
