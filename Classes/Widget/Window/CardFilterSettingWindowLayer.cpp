/*
 * Works the card filter's three switch groups and turns them into filter values. Loading looks the
 * groups up by name, and opening has each group copy its states so that reset() can bring them
 * back. Cost and range are read by position in the group, colour by the switch's node name. A
 * layout may lack a group: its pointer is then null, copy() and reset() pass over it, and its
 * getter returns an empty list.
 */
#include "Widget/Window/CardFilterSettingWindowLayer.h"

#include <map>
#include <string>

#include "Widget/Kit/BaseSwitchNode.h"
#include "Widget/Kit/SwitchSetNode.h"

const char* const CardFilterSettingWindowLayer::CSB_FILE_PATH_CHARA =
    "layer/window/LayerWindowCardFilterSettingChara.csb";
const char* const CardFilterSettingWindowLayer::CSB_FILE_PATH_VARKE =
    "layer/window/LayerWindowCardFilterSettingVarke.csb";

void CardFilterSettingWindowLayer::onLoaded() {
  OkCancelWindowNode::onLoaded();
  m_cost.reset(dynamic_cast<SwitchSetNode*>(getWindowPart("SwitchSetCost")));
  m_color.reset(dynamic_cast<SwitchSetNode*>(getWindowPart("SwitchSetColor")));
  m_range.reset(dynamic_cast<SwitchSetNode*>(getWindowPart("SwitchSetRange")));
}

void CardFilterSettingWindowLayer::open() {
  copy();
  OkCancelWindowNode::open();
}

void CardFilterSettingWindowLayer::copy() {
  for (SwitchSetNode* group : {m_cost.get(), m_color.get(), m_range.get()}) {
    if (group) group->copy();
  }
}

void CardFilterSettingWindowLayer::reset() {
  for (SwitchSetNode* group : {m_cost.get(), m_color.get(), m_range.get()}) {
    if (group) group->reset();
  }
}

// The value is the switch's index plus one, so the order of the group's list decides the meaning:
// with the first and third switches on, the result is {1, 3}.
std::vector<int> CardFilterSettingWindowLayer::onPositions(const SwitchSetNode* group) {
  std::vector<int> positions;
  if (!group) return positions;
  const std::vector<BaseSwitchNode*> switches = group->getSwitchList();
  for (std::size_t i = 0; i < switches.size(); ++i) {
    if (switches[i]->isOn()) positions.push_back(static_cast<int>(i) + 1);
  }
  return positions;
}

std::vector<int> CardFilterSettingWindowLayer::getOnCost() const { return onPositions(m_cost.get()); }

std::vector<int> CardFilterSettingWindowLayer::getOnRange() const { return onPositions(m_range.get()); }

std::vector<int> CardFilterSettingWindowLayer::getOnColor() const {
  // Keyed by node name, so reordering the switches changes the order of the result but not the
  // codes. A switch with another name is skipped even when on.
  static const std::map<std::string, int> kCodes = {
      {"SwitchRed", 4}, {"SwitchBlue", 1}, {"SwitchGreen", 2}, {"SwitchNone", 0}};
  std::vector<int> codes;
  if (!m_color) return codes;
  for (BaseSwitchNode* item : m_color->getSwitchList()) {
    auto it = kCodes.find(item->getName());
    if (item->isOn() && it != kCodes.end()) codes.push_back(it->second);
  }
  return codes;
}
