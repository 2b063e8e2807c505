#pragma once

#include "Widget/Window/OkCancelWindowNode.h"

class UserBaseInfoNode;

// The player a friend search found, with the common OK and close buttons.
class FriendSearchResultWindowLayer : public OkCancelWindowNode {
 public:
  CREATE_FUNC(FriendSearchResultWindowLayer);

  static const char* const CSB_FILE_PATH;

  // The player shown, "UserInfo"; null when missing.
  UserBaseInfoNode* getFreindUserInfoNode() const;

 protected:
  FriendSearchResultWindowLayer() = default;
};
