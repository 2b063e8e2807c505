#pragma once

#include <string>

#include "Widget/Window/BaseWindowNode.h"

// A short word that pops in and out with its own animations; no buttons.
class SingleWordWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(SingleWordWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  void setText(const std::string& text);

 protected:
  SingleWordWindowLayer() = default;

  std::string getOpenAnimationName() const override { return "WordIn"; }
  std::string getCloseAnimationName() const override { return "WordOut"; }
};
