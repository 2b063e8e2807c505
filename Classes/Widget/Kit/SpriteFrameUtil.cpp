/*
 * Swaps a child sprite's picture for a frame from the shared cache. Both lookups come before the
 * change, and a null node gives false.
 */
#include "Widget/Kit/SpriteFrameUtil.h"

#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"

bool showCachedSpriteFrame(engine::Node* node, const std::string& frameName) {
  auto* sprite = node ? dynamic_cast<engine::Sprite*>(node->getChildByName("Sprite")) : nullptr;
  if (!sprite) return false;
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (!frame) return false;
  sprite->setSpriteFrame(frame);
  return true;
}
