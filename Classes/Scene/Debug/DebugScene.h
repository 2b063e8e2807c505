#pragma once

#include "Engine/CreateFunc.h"
#include "Scene/BaseScene.h"

// The developer menu: a column of text buttons leading to the test scenes. Only the other menu's
// hidden entry (and the desktop host's --debug-menu) opens it.
class DebugScene : public BaseScene {
 public:
  CREATE_FUNC(DebugScene);

  bool init() override;

  void gotoEtcMenu();
  void gotoResourceDownloadTest();
  void gotoCsdTest();
  void gotoDuelEffectTest();
  void gotoNetworkTest();
  void gotoUserRegister();
  void gotoPackOpenTest();

 protected:
  DebugScene() = default;
};
