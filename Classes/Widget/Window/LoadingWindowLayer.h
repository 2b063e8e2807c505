#pragma once

#include <string>

#include "Widget/Window/BaseWindowNode.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine::ui {
class LoadingBar;
class TextBMFont;
}  // namespace engine::ui

// Download progress: targets done out of targets left, and the current target's percent on two bars.
class LoadingWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(LoadingWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  void setMaxNumber(int number);
  void setLoadNumber(int number);
  // Kept within 1..100.
  void setPercent(float percent);

 protected:
  LoadingWindowLayer() = default;

  bool isWaitingWindow() const override { return true; }
  std::string getOpenAnimationName() const override { return "LoadingIn"; }
  std::string getCloseAnimationName() const override { return "LoadingOut"; }

 private:
  RetainedRef<engine::ui::TextBMFont> m_maxNumber;
  RetainedRef<engine::ui::TextBMFont> m_loadNumber;
  RetainedRef<engine::ui::LoadingBar> m_barLeft;
  RetainedRef<engine::ui::LoadingBar> m_barRight;
};
