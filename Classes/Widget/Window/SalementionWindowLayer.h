/*
 * Adds only a layout path and the constructor flag to the document window base.
 */
#pragma once

#include "Widget/Window/DocumentWindowNode.h"

// The legal sales notice.
class SalementionWindowLayer : public DocumentWindowNode {
 public:
  CREATE_FUNC(SalementionWindowLayer);

  static const char* const CSB_FILE_PATH;

 protected:
  SalementionWindowLayer() : DocumentWindowNode(true) {}
};
