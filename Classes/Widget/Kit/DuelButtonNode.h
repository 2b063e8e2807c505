#pragma once

#include "Widget/Kit/BaseButtonNode.h"

// A button that plays the looping animation of its own layout file.
class DuelButtonNode : public BaseButtonNode {
 public:
  CREATE_FUNC(DuelButtonNode);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;

 protected:
  DuelButtonNode() = default;
};
