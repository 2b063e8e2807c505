#pragma once

#include "Widget/Kit/BaseButtonNode.h"

// A button that shows the current page and the page count ("03" of "05").
class PageButtonNode : public BaseButtonNode {
 public:
  CREATE_FUNC(PageButtonNode);

  void onLoaded() override;
  void setPageCount(int count);
  // Only for 0 <= index < page count.
  void setCurrentPageIndex(int index);
  int getCurrentPageIndex() const { return m_currentPageIndex; }
  int getPageCount() const { return m_pageCount; }

 protected:
  PageButtonNode() = default;

 private:
  void setTwoDigitLabel(const std::string& name, int value);

  int m_currentPageIndex = 0;
  int m_pageCount = 0;
};
