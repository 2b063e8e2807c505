#pragma once

#include "Engine/CreateFunc.h"
#include "Scene/Startup/UserPolicyCheckScene.h"

class InputTextWindowLayer;

// A new player: the terms, then a nickname of at most 12 characters; the nickname is registered
// before the agreement is sent.
class UserRegisterScene : public UserPolicyCheckScene {
 public:
  static constexpr int NICKNAME_MAX_LENGTH = 12;

  CREATE_FUNC(UserRegisterScene);

  bool init() override;
  void onAgreement() override;
  void registerNickname();

  InputTextWindowLayer* getInputTextWindow() const { return m_inputTextWindow.get(); }

 protected:
  UserRegisterScene() = default;
  ~UserRegisterScene() override = default;

 private:
  RetainedRef<InputTextWindowLayer> m_inputTextWindow;
};
