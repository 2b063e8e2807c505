/*
 * Builds autoreleased loading bars and clamps their percentage, so setPercent(130) stores 100 and
 * setPercent(-5) stores 0.
 */
#include "UI/LoadingBar.h"

#include <algorithm>

namespace engine::ui {

LoadingBar* LoadingBar::create() {
  auto* bar = new LoadingBar();
  if (!bar->init()) {
    delete bar;
    return nullptr;
  }
  bar->autorelease();
  return bar;
}

LoadingBar* LoadingBar::create(const std::string& textureName, float percentage) {
  LoadingBar* bar = create();
  // Null when init() fails, so the setters below run only on a real bar.
  if (bar) {
    bar->loadTexture(textureName);
    bar->setPercent(percentage);
  }
  return bar;
}

bool LoadingBar::init() { return Widget::init(); }

void LoadingBar::setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

}  // namespace engine::ui
