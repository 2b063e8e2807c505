/*
 * Draws a text label and turns a touch released on it into a delegate call. The constructor pins
 * the label's lower-left corner to position_, and the hit test builds its rectangle from that
 * point and the label's content size. addColumn creates buttons and hands them to a scene.
 */
#include "Scene/Debug/SimpleTextButton.h"

#include "Core/InputInfo.h"
#include "Engine/Label.h"
#include "Scene/BaseScene.h"

SimpleTextButton::SimpleTextButton(const std::string& text, FastDelegate0<void> click, float x, float y)
    : text_(text), click_(click), position_(x, y) {
  engine::Label* label = engine::Label::createWithSystemFont(text, "", FONT_SIZE);
  label->setAnchorPoint(engine::Vec2(0, 0));
  label->setPosition(position_);
  // Named by its text, so the desktop host's scripted player can tap it.
  label->setName(text);
  label_.reset(label);
}

SimpleTextButton::~SimpleTextButton() = default;

engine::Node* SimpleTextButton::getDisplayObject() { return label_.get(); }

bool SimpleTextButton::isInButton(const engine::Vec2& point) const {
  const engine::Size size = label_->getContentSize();
  return position_.x <= point.x && point.x <= position_.x + size.width && position_.y <= point.y &&
         point.y <= position_.y + size.height;
}

bool SimpleTextButton::processInput(InputInfo* input) {
  if (!input || !input->isTouchEnd() || !isInButton(input->getPosition())) return false;
  // The touch is consumed even when no delegate is set.
  if (click_) click_();
  return true;
}

void SimpleTextButton::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  // Before the label has a parent the order is only stored, to be read through getZOrder.
  if (label_->getParent()) label_->getParent()->reorderChild(label_.get(), zOrder);
}

void SimpleTextButton::addColumn(BaseScene* scene, const std::vector<Entry>& entries, float x, float top) {
  float y = top;
  for (const Entry& entry : entries) {
    scene->addScreenElement(new SimpleTextButton(entry.first, entry.second, x, y));
    // Y grows upwards, so a top of 1050 puts the next buttons at 1000 and 950.
    y -= 50;
  }
}
