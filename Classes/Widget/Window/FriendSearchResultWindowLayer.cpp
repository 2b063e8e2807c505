/*
 * Looks the found player's info node up by part name and type; a part of another type also gives
 * null.
 */
#include "Widget/Window/FriendSearchResultWindowLayer.h"

#include "Widget/Card/UserBaseInfoNode.h"

const char* const FriendSearchResultWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowFriendSearchResult.csb";

UserBaseInfoNode* FriendSearchResultWindowLayer::getFreindUserInfoNode() const {
  return dynamic_cast<UserBaseInfoNode*>(getWindowPart("UserInfo"));
}
