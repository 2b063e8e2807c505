/*
 * Collects the switches on load and keeps them in child order, which the saved states share.
 * Without an "AllButton" a change to one switch turns the others off and reports its name; with
 * one, the switches get no change callback here and m_selectedName stays empty.
 */
#include "Widget/Kit/SwitchSetNode.h"

#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/BaseSwitchNode.h"

SwitchSetNode::~SwitchSetNode() {
  for (BaseSwitchNode* item : m_switches) item->release();
}

void SwitchSetNode::onLoaded() {
  // The group keeps the default z order 0: it does not run the base load.
  auto* allButton = dynamic_cast<BaseButtonNode*>(getChildByName("AllButton"));
  if (allButton) allButton->setClickCallback([this](BaseButtonNode*) { clickAllButton(); });
  const bool radio = allButton == nullptr;
  for (engine::Node* child : getChildren()) {
    if (child->getName().find("Switch") == std::string::npos) continue;
    BaseSwitchNode* item = getSwitch(child->getName());
    if (!item) continue;
    // Balanced by the release in the destructor.
    item->retain();
    m_switches.push_back(item);
    if (!radio) continue;
    item->setChangeCallback([this](BaseSwitchNode* changed, bool) { onRadioChanged(changed); });
    if (m_switches.size() == 1) {
      m_selectedName = item->getName();
      item->on();
      // The chosen switch takes no touch, so a tap cannot turn it off and leave none on.
      item->setTouchEnabled(false);
    } else {
      item->off();
      item->setTouchEnabled(true);
    }
  }
}

BaseSwitchNode* SwitchSetNode::getSwitch(const std::string& name) const {
  return dynamic_cast<BaseSwitchNode*>(getChildByName(name));
}

void SwitchSetNode::onRadioChanged(BaseSwitchNode* changed) {
  m_selectedName = changed->getName();
  for (BaseSwitchNode* item : m_switches) {
    if (item->getName() != m_selectedName) {
      item->off();
      item->setTouchEnabled(true);
    } else {
      item->setTouchEnabled(false);
    }
  }
  if (m_clickCallback) {
    // The copy keeps the callable alive if the callback replaces m_clickCallback while it runs.
    auto callback = m_clickCallback;
    callback(m_selectedName);
  }
}

void SwitchSetNode::copy() {
  m_savedStates.clear();
  for (BaseSwitchNode* item : m_switches) m_savedStates.push_back(item->isOn());
}

void SwitchSetNode::reset() {
  // States pair with switches by index; before the first copy() the list is empty and nothing
  // changes.
  for (size_t i = 0; i < m_switches.size() && i < m_savedStates.size(); ++i) m_switches[i]->setOnOff(m_savedStates[i]);
}

void SwitchSetNode::clickAllButton() {
  // Decided before any switch changes: on, off, on becomes all on, and the next click turns all
  // off.
  bool anyOff = false;
  for (BaseSwitchNode* item : m_switches) anyOff = anyOff || item->isOff();
  for (BaseSwitchNode* item : m_switches) item->setOnOff(anyOff);
}
