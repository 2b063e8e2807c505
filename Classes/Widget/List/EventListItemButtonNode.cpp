/*
 * Shows an event row's period mark and time left. Type and date may arrive in either order, since
 * each setter stores its value and works the time out again.
 */
#include "Widget/List/EventListItemButtonNode.h"

#include "Widget/Text/RestTimeText.h"

void EventListItemButtonNode::setIconType(int type) {
  m_iconType = type;
  setPartSerial("IconSerial", type);
  updateRestDate();
}

void EventListItemButtonNode::setRestDate(const std::string& date) {
  m_restDate = date;
  updateRestDate();
}

void EventListItemButtonNode::updateRestDate() {
  // Types other than entry and battle keep null keys, which hides the time left.
  const RestTimeText::Keys* keys = nullptr;
  if (m_iconType == ICON_TYPE_ENTRY) keys = &RestTimeText::EVENT_BATTLE_ENTRY;
  if (m_iconType == ICON_TYPE_BATTLE) keys = &RestTimeText::EVENT_BATTLE;
  showRestDate(m_restDate, keys);
}
