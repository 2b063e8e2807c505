#pragma once

#include <string>

#include "Widget/Window/OkCancelWindowNode.h"

// A yes/no question, each answer closing the window.
class SelectWindowLayer : public OkCancelWindowNode {
 public:
  CREATE_FUNC(SelectWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  void setText(const std::string& text);

 protected:
  SelectWindowLayer() = default;
};
