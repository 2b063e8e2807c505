/*
 * Builds a menu of text buttons, one back button and a column of six, whose delegates each call a
 * method that opens a scene through SceneRouter. The menu keeps no state of its own.
 */
#include "Scene/Debug/DebugScene.h"

#include "Core/SceneRouter.h"
#include "Scene/Debug/SimpleTextButton.h"

bool DebugScene::init() {
  // Without a working base scene no button is added, and the failure goes back to the caller.
  if (!BaseScene::init()) return false;
  addScreenElement(new SimpleTextButton("戻る", MakeDelegate(this, &DebugScene::gotoEtcMenu), 50, 1050));
  // Each entry pairs a label with the method it runs, so a new test scene needs a pair here and a
  // method that opens its id.
  SimpleTextButton::addColumn(this,
                              {
                                  {"リソースDLのテスト", MakeDelegate(this, &DebugScene::gotoResourceDownloadTest)},
                                  {"CSDのテスト", MakeDelegate(this, &DebugScene::gotoCsdTest)},
                                  {"対戦中エフェクトのテスト", MakeDelegate(this, &DebugScene::gotoDuelEffectTest)},
                                  {"ネットワークのテスト", MakeDelegate(this, &DebugScene::gotoNetworkTest)},
                                  {"初回ユーザー登録画面のテスト", MakeDelegate(this, &DebugScene::gotoUserRegister)},
                                  {"パック開封演出のテスト", MakeDelegate(this, &DebugScene::gotoPackOpenTest)},
                              },
                              100, 1000);
  return true;
}

void DebugScene::gotoEtcMenu() { SceneRouter::open(SceneId::Other); }
void DebugScene::gotoResourceDownloadTest() { SceneRouter::open(SceneId::ResourceDownloadTest); }
void DebugScene::gotoCsdTest() { SceneRouter::open(SceneId::CsdTest); }
void DebugScene::gotoDuelEffectTest() { SceneRouter::open(SceneId::DuelEffectTest); }
void DebugScene::gotoNetworkTest() { SceneRouter::open(SceneId::NetworkTest); }
void DebugScene::gotoUserRegister() { SceneRouter::open(SceneId::UserRegister); }
void DebugScene::gotoPackOpenTest() { SceneRouter::open(SceneId::PackOpenTest); }
