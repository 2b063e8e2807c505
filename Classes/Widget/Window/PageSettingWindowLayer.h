#pragma once

#include "Widget/Window/OkCancelWindowNode.h"

class NumberSettingNode;

// A page-number chooser; the owner sets the range and reads the value.
class PageSettingWindowLayer : public OkCancelWindowNode {
 public:
  CREATE_FUNC(PageSettingWindowLayer);

  static const char* const CSB_FILE_PATH;

  NumberSettingNode* getNumberSettingNode() const;

 protected:
  PageSettingWindowLayer() = default;
};
