#pragma once

#include <vector>

#include "Widget/Window/OkCancelWindowNode.h"
#include "Widget/Kit/RetainedRef.h"

class SwitchSetNode;

// The card list filter: cost, colour and range groups. The states at opening come back on reset().
class CardFilterSettingWindowLayer : public OkCancelWindowNode {
 public:
  CREATE_FUNC(CardFilterSettingWindowLayer);

  static const char* const CSB_FILE_PATH_CHARA;
  static const char* const CSB_FILE_PATH_VARKE;

  void onLoaded() override;
  void open() override;
  void copy();
  void reset();
  // 1-based positions of the switches that are on.
  std::vector<int> getOnCost() const;
  std::vector<int> getOnRange() const;
  // Colour codes of the colour switches that are on, in list order.
  std::vector<int> getOnColor() const;

 protected:
  CardFilterSettingWindowLayer() = default;

 private:
  static std::vector<int> onPositions(const SwitchSetNode* group);

  RetainedRef<SwitchSetNode> m_cost;
  RetainedRef<SwitchSetNode> m_color;
  RetainedRef<SwitchSetNode> m_range;
};
