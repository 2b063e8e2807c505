/*
 * Serves two layouts, mail and present, with one class, so both must use the same part names.
 * Loading keeps the text view and binds the buttons; the setters then fill the parts in.
 */
#include "Widget/Window/MailWindowLayer.h"

#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Text/TextScrollViewNode.h"
#include "Widget/Text/TextViewUtil.h"

const char* const MailWindowLayer::CSB_FILE_PATH_MAIL = "layer/window/LayerWindowMail.csb";
const char* const MailWindowLayer::CSB_FILE_PATH_PRESENT = "layer/window/LayerWindowPresent.csb";

void MailWindowLayer::onLoaded() {
  m_textView.reset(dynamic_cast<TextScrollViewNode*>(getWindowPart("TextScrollView")));
  if (m_textView) m_textView->activateEngineScrollEvent();
  bindWindowButton("CloseButton", &m_cancelCallback, true, true);
  bindWindowButton("RecieveButton", &m_receiveCallback, false, false);
  BaseWindowNode::onLoaded();
}

void MailWindowLayer::setSubject(const std::string& subject) {
  if (auto* label = dynamic_cast<engine::ui::Text*>(getWindowPart("SubjectText"))) label->setString(subject);
}

// Must name the same button that onLoaded() binds to the receive callback.
void MailWindowLayer::setEnabledButton(bool enabled) {
  if (BaseButtonNode* receive = getWindowButton("RecieveButton")) receive->setEnabled(enabled);
}

void MailWindowLayer::setText(const std::string& text) { fillTextViewAnew(m_textView.get(), text, false); }

void MailWindowLayer::addText(const std::string& text) {
  // Before loading, or without a text view, the text is dropped.
  if (!m_textView) return;
  m_textView->addTextToBack(text, false);
  // Goes back to the top, as the reader should start at the beginning.
  m_textView->head();
}
