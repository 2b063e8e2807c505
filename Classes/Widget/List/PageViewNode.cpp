/*
 * Wraps a page view with previous and next buttons, a page number and a turn callback. Page
 * changes, whether from code, a button or a swipe, end in adjustPageState(), which works the
 * buttons and number out afresh from the view's index and count. The view's listener does the same
 * for each event and then tells the owner. Without a "PageArea" the index and count read as 0.
 */
#include "Widget/List/PageViewNode.h"

#include <cstdio>

#include "UI/PageView.h"
#include "UI/TextBMFont.h"
#include "Widget/Kit/BaseButtonNode.h"

using engine::Node;
using engine::ui::PageView;

PageViewNode::~PageViewNode() {
  // The listener captures this, and the page area may live on if something else still holds it, so
  // the link is cut before this node goes.
  if (m_pageArea) m_pageArea->addEventListener(nullptr);
}

void PageViewNode::onLoaded() {
  m_pageArea.reset(dynamic_cast<PageView*>(getChildByName("PageArea")));
  if (m_pageArea) {
    m_pageArea->addEventListener([this](engine::Ref*, PageView::EventType) {
      adjustPageState();
      if (m_turningCallback) {
        // Run from a copy, so that a callback which calls setTurningCallback() does not destroy
        // the function being run.
        auto callback = m_turningCallback;
        callback(getCurrentPageIndex());
      }
    });
  }
  if (auto* prev = dynamic_cast<BaseButtonNode*>(getChildByName("PrevButton"))) {
    prev->setClickCallback([this](BaseButtonNode*) { gotoPrev(); });
  }
  if (auto* next = dynamic_cast<BaseButtonNode*>(getChildByName("NextButton"))) {
    next->setClickCallback([this](BaseButtonNode*) { gotoNext(); });
  }
  adjustPageState();
}

engine::ui::Layout* PageViewNode::createLayout(Node* node) {
  // Null tells addPage() and insertPage() that there is nothing to add.
  if (!m_pageArea || !node) return nullptr;
  auto* page = engine::ui::Layout::create();
  const engine::Size size = m_pageArea->getContentSize();
  page->setContentSize(size);
  page->addChild(node);
  // Positions count from the page's corner: a page of 600 by 400 puts the node at (300, 200).
  node->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
  return page;
}

void PageViewNode::addPage(Node* node) {
  if (engine::ui::Layout* page = createLayout(node)) m_pageArea->addPage(page);
  adjustPageState();
}

void PageViewNode::insertPage(Node* node, int index) {
  if (engine::ui::Layout* page = createLayout(node)) m_pageArea->insertPage(page, index);
  adjustPageState();
}

void PageViewNode::removePage(int index) {
  if (m_pageArea) m_pageArea->removePageAtIndex(index);
  adjustPageState();
}

void PageViewNode::removeAllPages() {
  if (m_pageArea) {
    // Goes back to the first page while the pages still exist, so the index does not point at one
    // that is gone.
    m_pageArea->setCurrentPageIndex(0);
    m_pageArea->removeAllPages();
  }
  adjustPageState();
}

void PageViewNode::gotoIndex(int index) {
  // The index is passed on unchecked: on the last of 5 pages gotoNext() asks for 5, and on the
  // first gotoPrev() asks for -1. Without wrap-around the buttons are disabled at those ends.
  if (m_pageArea) m_pageArea->scrollToPage(index);
  adjustPageState();
}

void PageViewNode::gotoFirst() { gotoIndex(0); }

void PageViewNode::gotoEnd() { gotoIndex(getPageCount() - 1); }

void PageViewNode::gotoNext() { gotoIndex(getCurrentPageIndex() + 1); }

void PageViewNode::gotoPrev() { gotoIndex(getCurrentPageIndex() - 1); }

void PageViewNode::jumpIndex(int index) {
  // Asking for the current page starts no turn.
  if (m_pageArea && index != getCurrentPageIndex()) {
    m_pageArea->scrollToPage(index);
    // Feeds the view one huge time step, which carries the scroll just started to its end.
    m_pageArea->update(JUMP_TIME);
  }
  adjustPageState();
}

int PageViewNode::getCurrentPageIndex() const {
  return m_pageArea ? static_cast<int>(m_pageArea->getCurrentPageIndex()) : 0;
}

int PageViewNode::getPageCount() const { return m_pageArea ? static_cast<int>(m_pageArea->getPageCount()) : 0; }

void PageViewNode::setLoopable(bool loop) {
  if (m_pageArea) m_pageArea->setLoopable(loop);
  adjustPageState();
}

bool PageViewNode::isLoopable() const { return m_pageArea && m_pageArea->isLoopable(); }

void PageViewNode::adjustPageState() {
  const int index = getCurrentPageIndex();
  const int count = getPageCount();
  const bool loop = isLoopable();
  if (auto* prev = dynamic_cast<BaseButtonNode*>(getChildByName("PrevButton"))) {
    // With 3 pages and no wrap-around, index 0 disables the previous button and index 2 the next
    // one. Wrap-around enables both, and a single page disables both either way.
    prev->setEnabled(count >= 2 && (loop || index >= 1));
  }
  if (auto* next = dynamic_cast<BaseButtonNode*>(getChildByName("NextButton"))) {
    next->setEnabled(count >= 2 && (loop || index < count - 1));
  }
  if (auto* number = dynamic_cast<engine::ui::TextBMFont*>(getChildByName("PageNumber"))) {
    // Large enough for two ints of up to 11 characters, the slash and the closing zero, 24 in all.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", index + 1, count);
    number->setString(text);
  }
}
