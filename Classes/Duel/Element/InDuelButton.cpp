/*
 * Runs a small state machine over two stacked sprites: a touch begin inside presses, a touch end
 * while pressed clicks, and a touch outside returns to normal. processInput drives the changes and
 * setState turns each into sprite visibility and shader. After a click the button ignores input
 * until setState is called from outside.
 */
#include "Duel/Element/InDuelButton.h"

#include "Core/InputInfo.h"
#include "Engine/GLProgram.h"
#include "Engine/GLProgramCache.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"

namespace {

engine::Sprite* frameSprite(const std::string& frame) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
  // An unknown frame gives an empty sprite, so the normal and pressed pointers are never null.
  if (!sprite) sprite = engine::Sprite::create();
  sprite->setAnchorPoint(engine::Vec2(0, 0));
  sprite->setPosition(0, 0);
  return sprite;
}

}  // namespace

InDuelButton::InDuelButton(const std::string& normalFrame, const std::string& pressedFrame,
                           const engine::Vec2& position, FastDelegate0<void> click)
    : click_(click) {
  layer_.reset(engine::Layer::create());
  normal_ = frameSprite(normalFrame);
  pressed_ = frameSprite(pressedFrame);
  layer_->addChild(normal_);
  layer_->addChild(pressed_);
  layer_->setAnchorPoint(engine::Vec2(0, 0));
  layer_->setPosition(position);
  // The normal frame alone sets the touch area; a larger pressed frame does not widen it.
  layer_->setContentSize(normal_->getContentSize());
  setState(STATE_NORMAL);
}

InDuelButton::~InDuelButton() = default;

engine::Node* InDuelButton::getDisplayObject() { return layer_.get(); }

void InDuelButton::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (layer_->getParent()) layer_->getParent()->reorderChild(layer_.get(), zOrder);
}

void InDuelButton::setShader(const std::string& name) {
  if (name == shaderName_) return;
  shaderName_ = name;
  if (engine::GLProgram* program = engine::GLProgramCache::getInstance()->getGLProgram(name)) {
    // Only the normal sprite changes shader, as it is the one shown when disabled; the pressed
    // state therefore leaves the shader alone.
    normal_->setGLProgram(program);
  }
}

void InDuelButton::setState(State state) {
  state_ = state;
  switch (state) {
    case STATE_NORMAL:
      normal_->setVisible(true);
      pressed_->setVisible(false);
      setShader(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
      break;
    case STATE_PRESSED:
      normal_->setVisible(false);
      pressed_->setVisible(true);
      break;
    case STATE_DISABLED:
      normal_->setVisible(true);
      pressed_->setVisible(false);
      setShader(engine::GLProgram::SHADER_NAME_POSITION_GRAYSCALE);
      break;
    default:
      break;
  }
}

bool InDuelButton::isInButton(const engine::Vec2& point) const {
  // The point must be in the coordinates of the layer's parent. With the layer at (100, 50) and a
  // size of 80 by 40, x from 100 to 180 and y from 50 to 90 hit.
  return engine::Rect(layer_->getPosition(), layer_->getContentSize()).containsPoint(point);
}

bool InDuelButton::processInput(InputInfo* input) {
  if (!input || state_ == STATE_DISABLED || !layer_->isVisible()) return false;
  // Tested before the position: a press dragged out has already gone back to normal below, so its
  // release does not click.
  if (state_ == STATE_PRESSED && input->isTouchEnd()) {
    // Disabled before the callback, so a callback that sets the button back to normal is not
    // overruled.
    setState(STATE_DISABLED);
    if (click_) click_();
    return true;
  }
  if (isInButton(input->getPosition())) {
    // Touches inside are consumed in any phase, but only a begin presses, so sliding onto the
    // button does nothing.
    if (input->isTouchBegin()) setState(STATE_PRESSED);
    return true;
  }
  setState(STATE_NORMAL);
  return false;
}
