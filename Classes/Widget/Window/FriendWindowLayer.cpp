/*
 * Ties the window's four buttons to their actions before the base load runs. The duel proposals
 * and the deregistration use callbacks held as members, while the plain close button has none to
 * report to.
 */
#include "Widget/Window/FriendWindowLayer.h"

#include "Widget/Card/UserBaseInfoNode.h"

const char* const FriendWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowFriend.csb";

void FriendWindowLayer::onLoaded() {
  bindWindowButton("CloseButton", nullptr, true, true);
  bindWindowButton("ProposeButton", &m_proposeDuelCallback, true, false);
  bindWindowButton("NeoProposeButton", &m_proposeNeoDuelCallback, true, false);
  bindWindowButton("FriendCancelButton", &m_deregisterCallback, true, false);
  BaseWindowNode::onLoaded();
}

UserBaseInfoNode* FriendWindowLayer::getFreindUserInfoNode() const {
  return dynamic_cast<UserBaseInfoNode*>(getWindowPart("UserInfo"));
}
