#pragma once

#include "Widget/BaseWidgetNode.h"

// The home background with its looping animation.
class BgMainLayer : public BaseWidgetNode {
 public:
  CREATE_FUNC(BgMainLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;

 protected:
  BgMainLayer() = default;
};
