#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Widget/Kit/BaseWidgetNode.h"

class BaseSwitchNode;

// The switches of one layout (children whose name contains "Switch"), either a radio group (exactly
// one on) or, with an "AllButton", a free multi-select group. Can save and restore the states.
class SwitchSetNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(SwitchSetNode);
  ~SwitchSetNode() override;

  void onLoaded() override;

  BaseSwitchNode* getSwitch(const std::string& name) const;
  std::vector<BaseSwitchNode*> getSwitchList() const { return m_switches; }
  const std::string& getSelectedButtonName() const { return m_selectedName; }
  void setClickCallback(std::function<void(const std::string&)> fn) { m_clickCallback = std::move(fn); }

  // Saves the states; reset() puts back those of the last copy(), neither reports.
  void copy();
  void reset();
  // All on when any is off, otherwise all off.
  void clickAllButton();

 protected:
  SwitchSetNode() = default;

 private:
  void onRadioChanged(BaseSwitchNode* changed);

  std::vector<BaseSwitchNode*> m_switches;  // retained
  std::vector<bool> m_savedStates;
  std::function<void(const std::string&)> m_clickCallback;
  std::string m_selectedName;
};
