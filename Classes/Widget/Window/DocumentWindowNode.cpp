/*
 * Fills a scrolling document view and returns it to the top at each opening. setText() has an
 * effect only after onLoaded() has found the view; earlier text is dropped.
 */
#include "Widget/Window/DocumentWindowNode.h"

#include "Widget/Text/TextScrollViewNode.h"

void DocumentWindowNode::onLoaded() {
  m_textView.reset(dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView")));
  if (m_textView) m_textView->activateEngineScrollEvent();
  bindWindowButton("CloseButton", nullptr, true, true);
  BaseWindowNode::onLoaded();
}

void DocumentWindowNode::setText(const std::string& text) {
  if (m_textView) m_textView->addTextToFront(text, m_plainText);
}

void DocumentWindowNode::doOpen() {
  BaseWindowNode::doOpen();
  if (m_textView) m_textView->head();
}
