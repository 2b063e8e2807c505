#pragma once

#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

class BaseButtonNode;
class PageViewNode;
class ScrollViewNode;

// The gacha background: the pack title pages, the pack list and the button to all cards.
class BgGachaLayer : public BaseWidgetNode {
 public:
  CREATE_FUNC(BgGachaLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  PageViewNode* getTitlePageView() const { return m_titlePageView.get(); }
  ScrollViewNode* getGachaListView() const { return m_gachaListView.get(); }
  BaseButtonNode* getGoToAllCardButton() const { return m_goToAllCardButton.get(); }

 protected:
  BgGachaLayer() = default;

 private:
  RetainedRef<PageViewNode> m_titlePageView;
  RetainedRef<ScrollViewNode> m_gachaListView;
  RetainedRef<BaseButtonNode> m_goToAllCardButton;
};
