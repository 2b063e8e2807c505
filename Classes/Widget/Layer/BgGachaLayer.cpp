/*
 * Binds three children by name on load and holds them for the owner to fill and wire. A getter
 * gives null before loading, or when the child is missing or of another type.
 */
#include "Widget/Layer/BgGachaLayer.h"

#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/List/PageViewNode.h"
#include "Widget/List/ScrollViewNode.h"

const char* const BgGachaLayer::CSB_FILE_PATH = "layer/bg/LayerBgGacha.csb";

void BgGachaLayer::onLoaded() {
  BaseWidgetNode::onLoaded();
  m_titlePageView.reset(dynamic_cast<PageViewNode*>(getChildByName("PageView")));
  m_gachaListView.reset(dynamic_cast<ScrollViewNode*>(getChildByName("ScrollView")));
  m_goToAllCardButton.reset(dynamic_cast<BaseButtonNode*>(getChildByName("GoToAllCardButton")));
}
