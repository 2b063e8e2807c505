/*
 * Loads the match-up layout, fills one user panel per side and plays named animations from its
 * timeline. A completion is kept in done_ and reached through the timeline's last-frame callback,
 * so each new animation must replace or clear both. When the named animation does not exist, the
 * completion runs at once.
 */
#include "Duel/Element/PreDuelLoadingBackground.h"

#include "Base/Log.h"
#include "Core/GameCSLoader.h"
#include "Duel/Element/DuelUserPanel.h"
#include "Engine/Node.h"
#include "Layout/ActionTimeline.h"
#include "Layout/CSLoader.h"

const char* const PreDuelLoadingBackground::CSB_FILE_PATH = "layer/bg/LayerBgMatchUp.csb";
const char* const PreDuelLoadingBackground::ANIMATION_NAME_IN = "MatchUpIn";
const char* const PreDuelLoadingBackground::ANIMATION_NAME_OUT = "MatchUpOut";

PreDuelLoadingBackground::PreDuelLoadingBackground() {
  engine::Node* node = GameCSLoader::createNode(CSB_FILE_PATH);
  // Keeps node_ non-null for setZOrder and setUserInfo; the panel lookup then finds nothing and
  // fill returns early.
  if (!node) node = engine::Node::create();
  node_.reset(node);
  if (engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(CSB_FILE_PATH)) {
    timeline_.reset(timeline);
    node->runAction(timeline);
  }
}

PreDuelLoadingBackground::~PreDuelLoadingBackground() {
  // The callback captures this, and the timeline may live on with the node that runs it.
  if (timeline_) timeline_->clearLastFrameCallFunc();
}

void PreDuelLoadingBackground::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (node_->getParent()) node_->getParent()->reorderChild(node_.get(), zOrder);
}

void PreDuelLoadingBackground::setUserInfo(DuelSide side, UserDataLite* user) {
  // Any other side would fall through to the away panel below.
  if (side != DUEL_SIDE_HOME && side != DUEL_SIDE_AWAY) return;
  DuelUserPanel::fill(node_->getChildByName(side == DUEL_SIDE_HOME ? "HomeUser" : "AwayUser"), user);
}

void PreDuelLoadingBackground::playAnimation(const std::string& name) {
  if (!timeline_ || !timeline_->IsAnimationInfoExists(name)) {
    engine::log("PreDuelLoadingBackground: no animation \"%s\" in %s", name.c_str(), CSB_FILE_PATH);
    return;
  }
  // Drops the completion of an earlier animation, which would otherwise run at the last frame of
  // this one.
  done_ = FastDelegate0<void>();
  timeline_->clearLastFrameCallFunc();
  timeline_->play(name, false);
}

void PreDuelLoadingBackground::playAnimation(const std::string& name, FastDelegate0<void> done) {
  if (!timeline_ || !timeline_->IsAnimationInfoExists(name)) {
    // Nothing to wait for: what follows the animation goes on at once.
    engine::log("PreDuelLoadingBackground: no animation \"%s\" in %s", name.c_str(), CSB_FILE_PATH);
    if (done) done();
    return;
  }
  // A completion still waiting from an earlier animation is replaced without being called.
  done_ = done;
  timeline_->setLastFrameCallFunc([this] {
    if (done_) done_();
  });
  timeline_->play(name, false);
}
