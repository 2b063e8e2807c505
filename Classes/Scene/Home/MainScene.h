#pragma once

#include <vector>

#include "Engine/CreateFunc.h"
#include "GameData/Record/NoticeMessageData.h"
#include "Scene/BaseCsdScene.h"
#include "Scene/SceneLifeToken.h"
#include "Widget/Kit/RetainedRef.h"

class BgMainLayer;
class MessageWindowLayer;
class NoticeWindowLayer;
namespace engine {
class Node;
}

// Home: the favourite card as background, the buttons to the news, presents, friends, missions and
// duels. Each entry runs one chain: the launch URL handed over, the push token brought up to date,
// the notice status with its badges, the notices one after another, their confirmation.
class MainScene : public BaseCsdScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;
  static const char* const NOTICE_WINDOW_CSB_FILE_PATH;
  static const char* const CONTENTS_BUTTON_NAMES[5];

  CREATE_FUNC(MainScene);

  bool init() override;
  void onEnterTransitionDidFinish() override;
  void doReplaceScene() override;

  void disabledButton();
  void setNumberPresent(int n);
  void setNumberFriend(int n);

  void callApiUrlScheme();
  void callApiSetPushState();
  void callApiNoticeStatus();
  void downloadResource();
  void createNoticeWindow();
  bool openNoticeWindow();
  void callApiNoticeConfirm();
  void dispTutorialMask();

  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }
  const std::vector<NoticeWindowLayer*>& getNoticeWindows() const { return m_noticeWindows; }
  engine::Node* getTutorialMask() const { return m_tutorialMask; }

 protected:
  MainScene() = default;
  ~MainScene() override;

 private:
  void onClickContentsButton(const char* name);
  void showMessage(const std::string& text);
  void onNoticesReady();

  RetainedRef<BgMainLayer> m_backgroundLayer;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  std::vector<NoticeWindowLayer*> m_noticeWindows;  // each retained
  std::vector<NoticeMessageData> m_notices;
  size_t m_nextNoticeIndex = 0;
  engine::Node* m_tutorialMask = nullptr;  // child of the scene
  SceneLifeToken m_life;
};
