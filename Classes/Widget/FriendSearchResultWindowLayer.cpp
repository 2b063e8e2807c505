/*
 * Gives typed access to the found player's info, or null if "UserInfo" is missing or of another
 * type.
 */
#include "Widget/FriendSearchResultWindowLayer.h"

#include "Widget/UserBaseInfoNode.h"

const char* const FriendSearchResultWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowFriendSearchResult.csb";

UserBaseInfoNode* FriendSearchResultWindowLayer::getFreindUserInfoNode() const {
  return dynamic_cast<UserBaseInfoNode*>(getWindowPart("UserInfo"));
}
