#pragma once

#include "Widget/Window/DocumentWindowNode.h"

// The rights notice, written in mark-up.
class LicenseWindowLayer : public DocumentWindowNode {
 public:
  CREATE_FUNC(LicenseWindowLayer);

  static const char* const CSB_FILE_PATH;

 protected:
  LicenseWindowLayer() : DocumentWindowNode(false) {}
};
