#pragma once

#include "Engine/CreateFunc.h"
#include "Scene/Menu/BaseHelpListScene.h"

// The rules of the game, topic by topic, reached from the other menu.
class RuleScene : public BaseHelpListScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;

  CREATE_FUNC(RuleScene);

 protected:
  RuleScene() : BaseHelpListScene(CONTENTS_CSB_FILE_PATH, HELP_TYPE_RULE) {}
};
