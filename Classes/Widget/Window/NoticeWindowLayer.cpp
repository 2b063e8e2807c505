/*
 * Shows a notice in a scrolling text view kept from loading on. Text can be replaced or built up
 * in pieces.
 */
#include "Widget/Window/NoticeWindowLayer.h"

#include "Widget/Text/TextScrollViewNode.h"
#include "Widget/Text/TextViewUtil.h"

const char* const NoticeWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowNotice.csb";

void NoticeWindowLayer::onLoaded() {
  m_textView.reset(dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView")));
  if (m_textView) m_textView->activateEngineScrollEvent();
  bindWindowButton("OkButton", nullptr, true, false);
  BaseWindowNode::onLoaded();
}

void NoticeWindowLayer::setText(const std::string& text) { fillTextViewAnew(m_textView.get(), text, false); }

void NoticeWindowLayer::addText(const std::string& text) {
  // The view is null until onLoaded() has run, and text added then is dropped.
  if (!m_textView) return;
  m_textView->addTextToBack(text, false);
  m_textView->head();
}
