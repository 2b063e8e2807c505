/*
 * Builds a gauge from a frame, a clipping node inside it and the bar picture inside that, and
 * shows hit points by redrawing the clipping stencil. The constructor has to set the bar's size
 * and the stencil before the first redraw(); setCurrentHp() later repeats only that step.
 */
#include "Duel/Card/HpBar.h"

#include <algorithm>

#include "Engine/ClippingNode.h"
#include "Engine/DrawNode.h"
#include "Engine/Sprite.h"

const char* const HpBar::FRAME_RED_FRAME_NAME = "images/parts/icon/fight_hp_frame_red.png";
const char* const HpBar::FRAME_GREEN_FRAME_NAME = "images/parts/icon/fight_hp_frame_green.png";
const char* const HpBar::FRAME_BLUE_FRAME_NAME = "images/parts/icon/fight_hp_frame_blue.png";
const char* const HpBar::FRAME_FRAME_NAME = "images/parts/icon/fight_hp_frame.png";
const char* const HpBar::BAR_FRAME_NAME = "images/parts/icon/fight_hp_bar.png";

namespace {

// A missing picture gives an empty sprite, so the callers can use the result without a null test.
engine::Sprite* spriteOrEmpty(const char* frameName) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
  return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

HpBar::HpBar(unsigned colour, int maxHp) : maxHp_(maxHp), currentHp_(maxHp) {
  // A colour of 6 (red and green) gets the red frame, and 0 the plain one.
  const char* frameName = (colour & 4)   ? FRAME_RED_FRAME_NAME
                          : (colour & 2) ? FRAME_GREEN_FRAME_NAME
                          : (colour & 1) ? FRAME_BLUE_FRAME_NAME
                                         : FRAME_FRAME_NAME;
  frame_.reset(spriteOrEmpty(frameName));
  frame_->setAnchorPoint(engine::Vec2(0, 0));
  frame_->setPosition(4, 2);

  engine::Sprite* bar = spriteOrEmpty(BAR_FRAME_NAME);
  bar->setAnchorPoint(engine::Vec2(0, 0));
  bar->setPosition(0, 0);
  barSize_ = bar->getContentSize();

  stencil_ = engine::DrawNode::create();
  stencil_->setPosition(0, 0);
  engine::ClippingNode* clip = engine::ClippingNode::create(stencil_);
  clip->setAnchorPoint(engine::Vec2(0, 0));
  clip->setPosition(32, 3);
  clip->addChild(bar);
  frame_->addChild(clip);
  redraw();
}

HpBar::~HpBar() = default;

void HpBar::setCurrentHp(int hp) {
  currentHp_ = hp;
  redraw();
}

void HpBar::redraw() {
  // Without a maximum there is nothing to fill; outside 0..max the bar stays within its frame.
  const float ratio = maxHp_ > 0 ? std::clamp(static_cast<float>(currentHp_) / maxHp_, 0.0f, 1.0f) : 0.0f;
  // With 50 of 200 points and a bar 80 wide, the ratio is 0.25 and 20 is shown.
  shownWidth_ = ratio * barSize_.width;
  const engine::Vec2 rect[] = {{0, 0}, {shownWidth_, 0}, {shownWidth_, barSize_.height}, {0, barSize_.height}};
  // Shapes in a DrawNode add up, so without clearing, the wider rectangle from before a loss would
  // still show.
  stencil_->clear();
  stencil_->drawPolygon(rect, 4, engine::Color4F(1, 1, 1, 1), 0, engine::Color4F(0, 0, 0, 1));
}
