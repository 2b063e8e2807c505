#include "UI/Layout.h"

namespace engine::ui {

Layout* Layout::create() {
  auto* layout = new Layout();
  if (!layout->init()) {
    delete layout;
    return nullptr;
  }
  layout->autorelease();
  return layout;
}

bool Layout::init() {
  if (!Widget::init()) return false;
  setAnchorPoint(Vec2::ZERO);
  ignoreContentAdaptWithSize(false);
  return true;
}

void Layout::setBackGroundImage(const std::string& file, TextureResType) { backGroundImage_ = file; }

}  // namespace engine::ui
