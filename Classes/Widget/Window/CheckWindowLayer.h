#pragma once

#include <string>

#include "Widget/Window/OkCancelWindowNode.h"

// A question with OK and cancel, each closing the window.
class CheckWindowLayer : public OkCancelWindowNode {
 public:
  CREATE_FUNC(CheckWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  void setText(const std::string& text);

 protected:
  CheckWindowLayer() = default;
};
