#pragma once

#include "Engine/CreateFunc.h"
#include "Scene/Menu/BaseHelpListScene.h"

// The help topics, reached from the other menu.
class HelpScene : public BaseHelpListScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;

  CREATE_FUNC(HelpScene);

 protected:
  HelpScene() : BaseHelpListScene(CONTENTS_CSB_FILE_PATH, HELP_TYPE_HELP) {}
};
