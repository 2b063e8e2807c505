/*
 * Shows download progress as two numbers and a pair of bars. The parts are looked up once at load
 * and kept retained, so the frequent updates need no search; an update before loading, or for a
 * part the layout lacks, does nothing.
 */
#include "Widget/Window/LoadingWindowLayer.h"

#include <algorithm>

#include "UI/LoadingBar.h"
#include "UI/TextBMFont.h"

const char* const LoadingWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowLoading.csb";

void LoadingWindowLayer::onLoaded() {
  BaseWindowNode::onLoaded();
  addActionTimeLine(CSB_FILE_PATH, true);
  m_maxNumber.reset(dynamic_cast<engine::ui::TextBMFont*>(getWindowPart("MaxNumber")));
  m_loadNumber.reset(dynamic_cast<engine::ui::TextBMFont*>(getWindowPart("LoadNumber")));
  m_barLeft.reset(dynamic_cast<engine::ui::LoadingBar*>(getWindowPart("BarLeft")));
  m_barRight.reset(dynamic_cast<engine::ui::LoadingBar*>(getWindowPart("BarRight")));
  setPlaySe(false);
}

void LoadingWindowLayer::setMaxNumber(int number) {
  // The slash belongs to this label: 3 of 8 shows as "3" and "/8".
  if (m_maxNumber) m_maxNumber->setString("/" + std::to_string(number));
}

void LoadingWindowLayer::setLoadNumber(int number) {
  if (m_loadNumber) m_loadNumber->setString(std::to_string(number));
}

// Both bars get the same value: 0 becomes 1, 42.5 stays, 250 becomes 100.
void LoadingWindowLayer::setPercent(float percent) {
  // NaN would pass both comparisons of a clamp; it shows as the lowest value.
  const float p = percent >= 1.0f ? std::min(percent, 100.0f) : 1.0f;
  if (m_barLeft) m_barLeft->setPercent(p);
  if (m_barRight) m_barRight->setPercent(p);
}
