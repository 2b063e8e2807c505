/*
 * Creates autoreleased nodes that hold their own reference to the stencil until it is replaced or
 * the node dies; null means no stencil.
 */
#include "Engine/ClippingNode.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
  auto* node = new ClippingNode();
  node->init();
  node->setStencil(stencil);
  node->autorelease();
  return node;
}

ClippingNode::~ClippingNode() {
  if (stencil_) stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) { safeAssign(stencil_, stencil); }

}  // namespace engine
