/*
 * Shows a looping layout animation at a fixed position and turns a touch begin anywhere on the
 * screen into the start callback. Until a callback is set, touches pass on to other elements.
 */
#include "Duel/Element/FingerToNext.h"

#include "Core/GameCSLoader.h"
#include "Core/InputInfo.h"
#include "Engine/Node.h"
#include "Layout/ActionTimeline.h"
#include "Layout/CSLoader.h"

const char* const FingerToNext::CSB_FILE_PATH = "node/Anime/NodeAnimeFingerToNext.csb";
const char* const FingerToNext::ANIMATION_NAME = "loop";

FingerToNext::FingerToNext() {
  engine::Node* node = GameCSLoader::createNode(CSB_FILE_PATH);
  // An empty node stands in for a failed layout, since the other methods use node_ without a null
  // check.
  if (!node) node = engine::Node::create();
  node_.reset(node);
  node->setName("FingerToNext");  // for the desktop host's scripted player
  node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  node->setPosition(320, 568);
  if (engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(CSB_FILE_PATH)) {
    timeline_.reset(timeline);
    node->runAction(timeline);
  }
}

FingerToNext::~FingerToNext() = default;

void FingerToNext::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (node_->getParent()) node_->getParent()->reorderChild(node_.get(), zOrder);
}

void FingerToNext::playAnimation() {
  if (timeline_ && timeline_->IsAnimationInfoExists(ANIMATION_NAME)) timeline_->play(ANIMATION_NAME, true);
}

bool FingerToNext::processInput(InputInfo* input) {
  // The position is not tested, and the callback stays set, so each further touch begin calls it
  // again.
  if (!startDuel_ || !input || !input->isTouchBegin()) return false;
  startDuel_();
  return true;
}
