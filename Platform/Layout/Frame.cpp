/*
 * Puts a key frame's value on a node, blended linearly toward the following key frame where the
 * value allows it. Each blending apply() casts the next frame to its own type; a null or
 * differently typed one leaves the frame's own value unblended. The tween flag isn't read here, so
 * a caller that wants a hard step passes null for the next frame.
 */
#include "Layout/Frame.h"

#include "Engine/Node.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "UI/ImageView.h"

namespace engine {

namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Adding 0.5 before the truncating cast rounds to the nearest value: 10 to 13 at 0.5 gives 11.5,
// then 12. With t in 0..1 the sum stays below 256, so the cast can't overflow.
GLubyte lerpByte(GLubyte a, GLubyte b, float t) {
  return static_cast<GLubyte>(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t + 0.5f);
}

}  // namespace

void PositionFrame::apply(Node* node, const Frame* next, float percent) const {
  const auto* to = dynamic_cast<const PositionFrame*>(next);
  node->setPosition(to ? Vec2(lerp(position_.x, to->position_.x, percent), lerp(position_.y, to->position_.y, percent))
                       : position_);
}

void ScaleFrame::apply(Node* node, const Frame* next, float percent) const {
  const auto* to = dynamic_cast<const ScaleFrame*>(next);
  node->setScaleX(to ? lerp(scaleX_, to->scaleX_, percent) : scaleX_);
  node->setScaleY(to ? lerp(scaleY_, to->scaleY_, percent) : scaleY_);
}

void RotationFrame::apply(Node* node, const Frame* next, float percent) const {
  const auto* to = dynamic_cast<const RotationFrame*>(next);
  node->setRotation(to ? lerp(rotation_, to->rotation_, percent) : rotation_);
}

void VisibleFrame::apply(Node* node, const Frame*, float) const { node->setVisible(visible_); }

void AlphaFrame::apply(Node* node, const Frame* next, float percent) const {
  const auto* to = dynamic_cast<const AlphaFrame*>(next);
  node->setOpacity(to ? lerpByte(alpha_, to->alpha_, percent) : alpha_);
}

void ColorFrame::apply(Node* node, const Frame* next, float percent) const {
  const auto* to = dynamic_cast<const ColorFrame*>(next);
  if (!to) {
    node->setColor(color_);
    return;
  }
  node->setColor(Color3B(lerpByte(color_.r, to->color_.r, percent), lerpByte(color_.g, to->color_.g, percent),
                         lerpByte(color_.b, to->color_.b, percent)));
}

void TextureFrame::apply(Node* node, const Frame*, float) const {
  if (auto* sprite = dynamic_cast<Sprite*>(node)) {
    // The name is tried as a cached sprite frame first; without one, the same string is used as a
    // texture name.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName_)) {
      sprite->setSpriteFrame(frame);
    } else {
      sprite->setTexture(frameName_);
    }
  } else if (auto* image = dynamic_cast<ui::ImageView*>(node)) {
    // The cache lookup only picks the resource type here; the image loads by name either way.
    const bool inCache = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName_) != nullptr;
    image->loadTexture(frameName_, inCache ? ui::Widget::TextureResType::PLIST : ui::Widget::TextureResType::LOCAL);
  }
}

}  // namespace engine
