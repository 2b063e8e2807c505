#pragma once

#include "Engine/CreateFunc.h"
#include "Scene/Startup/BaseDataCheckScene.h"
#include "Widget/Kit/RetainedRef.h"

class CheckUserPolicyWindowLayer;
class MessageWindowLayer;
class UserPolicyWindowLayer;

// The terms of use for a player who has not agreed to the current ones: the terms document is
// downloaded, the consent window offers to read, agree or disagree; the agreement goes to the server
// before the data check runs here.
class UserPolicyCheckScene : public BaseDataCheckScene {
 public:
  static const char* const DOCUMENT_DIRECTORY;
  static const char* const DOCUMENT_FILE_NAME;

  CREATE_FUNC(UserPolicyCheckScene);

  void onEnterTransitionDidFinish() override;
  bool init() override;
  virtual void onAgreement();

  void downloadDocuments();
  void callApiAgreementPolicy();

  CheckUserPolicyWindowLayer* getCheckUserPolicyWindow() const { return m_checkUserPolicyWindow.get(); }
  UserPolicyWindowLayer* getUserPolicyWindow() const { return m_userPolicyWindow.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }

 protected:
  UserPolicyCheckScene() = default;
  ~UserPolicyCheckScene() override = default;

  void onDocumentsDownloaded(bool failed);

  RetainedRef<CheckUserPolicyWindowLayer> m_checkUserPolicyWindow;
  RetainedRef<UserPolicyWindowLayer> m_userPolicyWindow;
  RetainedRef<MessageWindowLayer> m_messageWindow;
};
