#pragma once

#include "Widget/Window/BaseWindowNode.h"
#include "Widget/Kit/RetainedRef.h"

class PageViewNode;

// Help pages in a page view that the caller fills, with a close button.
class HelpWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(HelpWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  PageViewNode* getPageView() const { return m_pageView.get(); }

 protected:
  HelpWindowLayer() = default;

 private:
  RetainedRef<PageViewNode> m_pageView;
};
