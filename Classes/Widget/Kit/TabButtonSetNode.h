#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Widget/Kit/BaseWidgetNode.h"

class TabButtonNode;

// Tabs: the children whose name contains "Button"; the current one is dim and untouchable.
class TabButtonSetNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(TabButtonSetNode);
  ~TabButtonSetNode() override;

  void onLoaded() override;

  TabButtonNode* getTabButton(const std::string& name) const;
  // No callback.
  void setCurrentTab(const std::string& name);
  void setClickCallback(std::function<void(const std::string&)> fn) { m_clickCallback = std::move(fn); }
  const std::vector<TabButtonNode*>& getTabButtons() const { return m_tabs; }

 protected:
  TabButtonSetNode() = default;

 private:
  std::vector<TabButtonNode*> m_tabs;  // retained
  std::function<void(const std::string&)> m_clickCallback;
};
