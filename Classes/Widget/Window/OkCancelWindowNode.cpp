/*
 * Turns the two button clicks into an event for the owner, followed by closing the window.
 */
#include "Widget/Window/OkCancelWindowNode.h"

#include "Widget/Kit/BaseButtonNode.h"

void OkCancelWindowNode::onLoaded() {
  BaseWindowNode::onLoaded();
  if (BaseButtonNode* cancel = getWindowButton("CloseButton")) {
    cancel->setClickCallback([this](BaseButtonNode*) { onSelectCancel(); });
    cancel->setClickSeCancel();
  }
  if (BaseButtonNode* ok = getWindowButton("OkButton")) {
    ok->setClickCallback([this](BaseButtonNode*) { onSelectOk(); });
  }
}

void OkCancelWindowNode::callEvent(const EventType& type) {
  if (!m_eventCallback) return;
  // Calls a copy, so the callback may replace or clear m_eventCallback without destroying the
  // function that is running.
  auto callback = m_eventCallback;
  callback(this, type);
}

void OkCancelWindowNode::onSelectOk() {
  callEvent(EVENT_TYPE_OK);
  close(false);
}

void OkCancelWindowNode::onSelectCancel() {
  callEvent(EVENT_TYPE_CANCEL);
  close(false);
}
