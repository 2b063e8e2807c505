/*
 * Connects the close, approve and disapprove buttons of a friend request window and gives access
 * to its player panel.
 */
#include "Widget/Window/ApprovalWindowLayer.h"

#include "Widget/Card/UserBaseInfoNode.h"

const char* const ApprovalWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowApproval.csb";

void ApprovalWindowLayer::onLoaded() {
  BaseWindowNode::onLoaded();
  bindWindowButton("CloseButton", nullptr, true, true);
  // The member's address is bound, so a callback set after loading is still the one used.
  bindWindowButton("ApproveButton", &m_approveCallback, true, false);
  bindWindowButton("DisapproveButton", &m_disapproveCallback, true, false);
}

UserBaseInfoNode* ApprovalWindowLayer::getFreindUserInfoNode() const {
  return dynamic_cast<UserBaseInfoNode*>(getWindowPart("UserInfo"));
}
