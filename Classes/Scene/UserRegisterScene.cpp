#include "Scene/UserRegisterScene.h"

#include "Base/Log.h"
#include "Core/SoundManager.h"

bool UserRegisterScene::init() {
  if (!UserPolicyCheckScene::init()) return false;
  // Once the input window lands: the nickname window
  SoundManager::getInstance()->playBgm("tarvo_title_loop", 1.0f);
  return true;
}

void UserRegisterScene::onAgreement() {
  // Once the input window lands: open the nickname window
  engine::log("UserRegisterScene: no nickname window yet");
}

void UserRegisterScene::registerNickname() {}
