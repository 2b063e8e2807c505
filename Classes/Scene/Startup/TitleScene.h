#pragma once

#include <string>

#include "Engine/CreateFunc.h"
#include "Scene/Startup/BaseDataCheckScene.h"
#include "Widget/Kit/RetainedRef.h"

class CheckWindowLayer;
class InputTextWindowLayer;
class MessageWindowLayer;
class TitleLayer;
namespace engine {
class Node;
}

// The first scene of every run and the one every unrecoverable error returns to. A touch, once the
// title animation has ended, starts the chain: device id, session, player, then the terms and
// registration or the data check. Before the touch the player may move an account to this device
// with a succession code, or clear the cache.
class TitleScene : public BaseDataCheckScene {
 public:
  static const char* const BACKGROUND_CSB_FILE_PATH;
  static constexpr int Z_ORDER_BACKGROUND = 0;
  static constexpr int Z_ORDER_TITLE = 10;
  static constexpr int Z_ORDER_INPUT_WINDOW = 1200;
  static constexpr int Z_ORDER_CHECK_WINDOW = 1210;
  static constexpr int Z_ORDER_MESSAGE_WINDOW = 1210;
  static constexpr int SUCCESSION_CODE_LENGTH = 8;

  CREATE_FUNC(TitleScene);
  // Replaces the running scene with a new title scene (the way back from every failure).
  static void returnToTitle();

  bool init() override;
  // Only the event bus and the touch that starts the chain.
  void update(float dt) override;
  void onExit() override;

  void gotoNextScene();
  void checkDeviceId();
  void checkSessionId();
  void checkUserRegister();
  // Removes the keeping and the cache storage, then empties the local database.
  bool clearAllUserData();
  void clearCache();
  void executeSuccession();
  void confirmSuccession();
  void openRestartMessageWindow(const std::string& text);

  bool isWaitingForTouch() const { return m_waitingForTouch; }
  TitleLayer* getTitleLayer() const { return m_titleLayer.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }
  CheckWindowLayer* getCheckWindow() const { return m_checkWindow.get(); }
  InputTextWindowLayer* getInputTextWindow() const { return m_inputTextWindow.get(); }

 protected:
  TitleScene() = default;
  ~TitleScene() override = default;

 private:
  void restart();
  void onDeviceIdReady(const std::string& id);
  void openMessage(const std::string& text);
  void openCacheClearQuestion();
  void openSuccessionInput();

  RetainedRef<engine::Node> m_backgroundLayer;
  RetainedRef<TitleLayer> m_titleLayer;
  RetainedRef<CheckWindowLayer> m_checkWindow;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  RetainedRef<InputTextWindowLayer> m_inputTextWindow;
  bool m_waitingForTouch = true;
};
