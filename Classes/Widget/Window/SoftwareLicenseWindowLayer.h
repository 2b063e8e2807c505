/*
 * Adds only a layout path and the constructor flag true to the document window base.
 */
#pragma once

#include "Widget/Window/DocumentWindowNode.h"

// The software licences.
class SoftwareLicenseWindowLayer : public DocumentWindowNode {
 public:
  CREATE_FUNC(SoftwareLicenseWindowLayer);

  static const char* const CSB_FILE_PATH;

 protected:
  SoftwareLicenseWindowLayer() : DocumentWindowNode(true) {}
};
