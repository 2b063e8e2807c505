/*
 * Adds only a layout path and the constructor flag to the document window base.
 */
#pragma once

#include "Widget/Window/DocumentWindowNode.h"

// The terms of use.
class UserPolicyWindowLayer : public DocumentWindowNode {
 public:
  CREATE_FUNC(UserPolicyWindowLayer);

  static const char* const CSB_FILE_PATH;

 protected:
  UserPolicyWindowLayer() : DocumentWindowNode(true) {}
};
