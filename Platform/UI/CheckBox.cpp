#include "UI/CheckBox.h"

namespace engine::ui {

CheckBox* CheckBox::create() {
  auto* box = new CheckBox();
  if (!box->init()) {
    delete box;
    return nullptr;
  }
  box->autorelease();
  return box;
}

CheckBox* CheckBox::create(const std::string& background, const std::string& cross, TextureResType type) {
  CheckBox* box = create();
  if (box) box->loadTextures(background, cross, type);
  return box;
}

bool CheckBox::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& cross, TextureResType) {
  backgroundFile_ = background;
  crossFile_ = cross;
}

void CheckBox::releaseUpEvent() {
  Widget::releaseUpEvent();
  selected_ = !selected_;
  if (eventCallback_) {
    auto callback = eventCallback_;
    callback(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
  }
}

}  // namespace engine::ui
