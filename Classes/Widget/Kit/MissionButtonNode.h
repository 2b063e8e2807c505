#pragma once

#include "Widget/Kit/BaseButtonNode.h"

// A button that plays the looping animation of its own layout file.
class MissionButtonNode : public BaseButtonNode {
 public:
  CREATE_FUNC(MissionButtonNode);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;

 protected:
  MissionButtonNode() = default;
};
