/*
 * Collects the tab buttons on load and keeps each retained until destruction. A click first
 * updates all tabs through setCurrentTab(), then reports the name, so the callback sees the new
 * state.
 */
#include "Widget/Kit/TabButtonSetNode.h"

#include "Widget/Kit/TabButtonNode.h"

TabButtonSetNode::~TabButtonSetNode() {
  for (TabButtonNode* tab : m_tabs) tab->release();
}

void TabButtonSetNode::onLoaded() {
  // Keeps the default z order 0: the group does not run the base load.
  const auto& children = getChildren();
  for (size_t i = 0; i < children.size(); ++i) {
    const std::string& name = children[i]->getName();
    if (name.find("Button") == std::string::npos) continue;
    TabButtonNode* tab = getTabButton(name);
    if (!tab) continue;
    tab->retain();
    m_tabs.push_back(tab);
    tab->setClickCallback([this](BaseButtonNode* clicked) {
      // A copy, so the name stays valid whatever the callback does to the tab.
      const std::string tabName = clicked->getName();
      setCurrentTab(tabName);
      if (m_clickCallback) {
        auto callback = m_clickCallback;
        callback(tabName);
      }
    });
    if (i == 0) tab->on();
  }
}

TabButtonNode* TabButtonSetNode::getTabButton(const std::string& name) const {
  return dynamic_cast<TabButtonNode*>(getChildByName(name));
}

// A name that matches no tab turns them all off, leaving each one touchable.
void TabButtonSetNode::setCurrentTab(const std::string& name) {
  for (TabButtonNode* tab : m_tabs) {
    if (tab->getName() == name) {
      tab->on();
    } else {
      tab->off();
    }
  }
}
