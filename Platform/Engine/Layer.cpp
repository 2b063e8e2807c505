/*
 * Builds a node of the director's window size whose position names its lower-left corner, even
 * though its anchor is the middle.
 */
#include "Engine/Layer.h"

#include "Engine/Director.h"

namespace engine {

Layer::Layer() {
  ignoreAnchorPointForPosition_ = true;
  anchorPoint_ = Vec2(0.5f, 0.5f);
}

Layer* Layer::create() {
  Layer* layer = new Layer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool Layer::init() {
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace engine
