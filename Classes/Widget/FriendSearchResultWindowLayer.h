#pragma once

#include "Widget/OkCancelWindowNode.h"

// The player a friend search found, with the common OK and close buttons.
class FriendSearchResultWindowLayer : public OkCancelWindowNode {
 public:
  CREATE_FUNC(FriendSearchResultWindowLayer);

  static const char* const CSB_FILE_PATH;

 protected:
  FriendSearchResultWindowLayer() = default;
};
