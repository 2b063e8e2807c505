/*
 * Keeps a retained reference to the page view found at load, so getPageView() gives null before
 * onLoaded() has run.
 */
#include "Widget/Window/HelpWindowLayer.h"

#include "Widget/List/PageViewNode.h"

const char* const HelpWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowHelp.csb";

void HelpWindowLayer::onLoaded() {
  bindWindowButton("CloseButton", nullptr, true, true);
  m_pageView.reset(dynamic_cast<PageViewNode*>(getWindowPart("PageView")));
  BaseWindowNode::onLoaded();
}
