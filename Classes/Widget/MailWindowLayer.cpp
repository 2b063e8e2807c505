/*
 * Connects the two buttons of a mail window to their callbacks and gives access to its subject
 * text and receive button. A missing label or button is skipped by the setters.
 */
#include "Widget/MailWindowLayer.h"

#include "UI/Text.h"
#include "Widget/BaseButtonNode.h"

const char* const MailWindowLayer::CSB_FILE_PATH_MAIL = "layer/window/LayerWindowMail.csb";
const char* const MailWindowLayer::CSB_FILE_PATH_PRESENT = "layer/window/LayerWindowPresent.csb";

void MailWindowLayer::onLoaded() {
  bindWindowButton("CloseButton", &m_cancelCallback, true, true);
  // The part name must be spelled the same here and in setEnabledButton(), which looks the button
  // up again by it.
  bindWindowButton("RecieveButton", &m_receiveCallback, false, false);
  BaseWindowNode::onLoaded();
}

void MailWindowLayer::setSubject(const std::string& subject) {
  if (auto* label = dynamic_cast<engine::ui::Text*>(getWindowPart("SubjectText"))) label->setString(subject);
}

void MailWindowLayer::setEnabledButton(bool enabled) {
  if (BaseButtonNode* receive = getWindowButton("RecieveButton")) receive->setEnabled(enabled);
}
