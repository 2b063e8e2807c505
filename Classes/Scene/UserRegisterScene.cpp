#include "Scene/UserRegisterScene.h"

#include "Base/Log.h"
#include "Core/SoundManager.h"

bool UserRegisterScene::init() {
  if (!UserPolicyCheckScene::init()) return false;
  // INPUT_PENDING: the nickname window
  SoundManager::getInstance()->playBgm("tarvo_title_loop", 1.0f);
  return true;
}

void UserRegisterScene::onAgreement() {
  // INPUT_PENDING: open the nickname window
  engine::log("UserRegisterScene: no nickname window yet");
}

void UserRegisterScene::registerNickname() {}
