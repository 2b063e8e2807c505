/*
 * Shows a zero-based page index as a one-based label beside the page count. Both labels are looked
 * up inside the button at each change, so a missing one is skipped.
 */
#include "Widget/Kit/PageButtonNode.h"

#include <algorithm>
#include <cstdio>

#include "UI/Button.h"
#include "UI/TextBMFont.h"

void PageButtonNode::onLoaded() {
  BaseButtonNode::onLoaded();
  setPageCount(0);
}

void PageButtonNode::setPageCount(int count) {
  m_pageCount = std::max(count, 0);
  // The new count must already be stored, as setCurrentPageIndex() checks against it. Index 4 with
  // 3 pages becomes 2; with 0 pages, -1 is refused and the index stays.
  if (m_currentPageIndex >= m_pageCount) setCurrentPageIndex(m_pageCount - 1);
  // Draws "01" for an index that was already 0.
  if (m_pageCount > 0 && m_currentPageIndex == 0) setCurrentPageIndex(0);
  setTwoDigitLabel("MaxNumber", m_pageCount);
  setEnabled(m_pageCount >= 1);
}

void PageButtonNode::setCurrentPageIndex(int index) {
  if (index < 0 || index >= m_pageCount) return;
  m_currentPageIndex = index;
  setTwoDigitLabel("Number", index + 1);
}

void PageButtonNode::setTwoDigitLabel(const std::string& name, int value) {
  if (!getButton()) return;
  auto* label = dynamic_cast<engine::ui::TextBMFont*>(getButton()->getChildByName(name));
  if (!label) return;
  char text[16];
  std::snprintf(text, sizeof(text), "%02d", value);
  label->setString(text);
}
