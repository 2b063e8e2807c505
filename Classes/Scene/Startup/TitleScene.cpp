/*
 * Waits on the title for a touch, then identifies the device and the player through a chain of
 * server requests. Each answer starts the next step: device id, session, player data, and then
 * registration, the policy scene or the inherited checkDB. The succession and cache buttons work
 * beside this chain and share one message window with it. Server callbacks are wrapped by m_life,
 * so they do nothing once the scene is gone. Most failures go through gotoTitle, which builds a
 * fresh title scene and so resets m_waitingForTouch.
 */
#include "Scene/Startup/TitleScene.h"

#include <memory>

#include "Base/Log.h"
#include "Core/AutoScaleLayer.h"
#include "Core/EventManager.h"
#include "Core/GameCSLoader.h"
#include "Core/InputInfo.h"
#include "Core/NativeBridge.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Files/FileUtils.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/DeviceApi.h"
#include "GameData/Network/SessionApi.h"
#include "GameData/Network/SuccessionApi.h"
#include "GameData/Network/UserApi.h"
#include "Scene/Startup/StorageWipe.h"
#include "Scene/Startup/UserPolicyCheckScene.h"
#include "Scene/Startup/UserRegisterScene.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/InputTextWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/Layer/TitleLayer.h"

const char* const TitleScene::BACKGROUND_CSB_FILE_PATH = "layer/bg/LayerBGWhite.csb";

void TitleScene::returnToTitle() { BaseScene::replaceScene(TitleScene::create()); }

bool TitleScene::init() {
  if (!BaseDataCheckScene::init()) return false;
  m_backgroundLayer.reset(GameCSLoader::createNode(BACKGROUND_CSB_FILE_PATH));
  m_titleLayer.reset(GameCSLoader::createNode<TitleLayer*>(TitleLayer::CSB_FILE_PATH));
  m_checkWindow.reset(GameCSLoader::createNode<CheckWindowLayer*>(CheckWindowLayer::CSB_FILE_PATH));
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  m_inputTextWindow.reset(GameCSLoader::createNode<InputTextWindowLayer*>(InputTextWindowLayer::CSB_FILE_PATH));
  // The title layer is the one layout the scene cannot do without, so later code uses it untested.
  // The other layouts may be missing and are tested before use.
  if (!m_titleLayer) {
    engine::log("TitleScene: no title layer %s", TitleLayer::CSB_FILE_PATH);
    return false;
  }
  if (auto* succession = dynamic_cast<BaseButtonNode*>(m_titleLayer->getChildByName("DataButton"))) {
    succession->setClickCallback([this](BaseButtonNode*) { openSuccessionInput(); });
  }
  if (auto* cache = dynamic_cast<BaseButtonNode*>(m_titleLayer->getChildByName("CashButton"))) {
    cache->setClickCallback([this](BaseButtonNode*) { openCacheClearQuestion(); });
  }
  if (m_inputTextWindow) {
    m_inputTextWindow->setExplain(SystemText::get("ST_MSG_INFO_DATA_SUCCESSION_INPUT"));
    m_inputTextWindow->setMaxTextLength(SUCCESSION_CODE_LENGTH);
  }
  if (m_backgroundLayer) addChild(m_backgroundLayer.get(), Z_ORDER_BACKGROUND);
  addChild(m_titleLayer.get(), Z_ORDER_TITLE);
  if (m_inputTextWindow) addChild(m_inputTextWindow.get(), Z_ORDER_INPUT_WINDOW);
  if (m_checkWindow) addChild(m_checkWindow.get(), Z_ORDER_CHECK_WINDOW);
  // Shares z order 1210 with the check window; being added after it, the message is drawn on top.
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  SoundManager::getInstance()->playBgm("tarvo_title_loop", 1.0f);
  return true;
}

void TitleScene::update(float dt) {
  (void)dt;
  // The base update is not called here, so the event bus has to be run by hand.
  EventManager::getInstance()->update();
  // Input stays unread in the buffer until the animation has ended, and is no longer read once the
  // chain has started.
  if (!m_waitingForTouch || !m_titleLayer->isEndAnimation() || !getRootLayer()) return;
  // The shifted input belongs to this function, and the unique_ptr frees it at the end of the
  // frame.
  std::unique_ptr<InputInfo> input(getRootLayer()->shiftInputBuffer());
  if (input->isTouchEnd()) {
    m_titleLayer->hideNode();
    gotoNextScene();
  }
}

void TitleScene::onExit() {
  BaseDataCheckScene::onExit();
  // Sprite frames before textures, since a cached frame would keep its texture in use.
  engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

void TitleScene::gotoNextScene() {
  // Lets the chain start once per scene; a second call does nothing.
  if (!m_waitingForTouch) return;
  SoundManager::getInstance()->playSe("se_001");
  m_waitingForTouch = false;
  checkDeviceId();
}

void TitleScene::checkDeviceId() {
  NetworkIndicator::getInstance()->setVisible(true, this);
  std::string id;
  // False means the id could not be read and leads to the title. True with an empty id means that
  // none is stored yet, so the device is registered below.
  if (!NetworkClient::loadDeviceId(id)) {
    gotoTitle();
    return;
  }
  if (!id.empty()) {
    onDeviceIdReady(id);
    return;
  }
  DeviceRegisterRequestData request;
  DeviceApi::getInstance()->requestRegister(request, m_life.wrap([this](const DeviceRegisterResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS || !NetworkClient::saveDeviceId(answer.device_id)) {
      gotoTitle();
      return;
    }
    std::string stored;
    // The id is read back after saving, and the chain goes on with the stored value. A save that
    // left nothing readable ends at the title instead of opening a session.
    if (!NetworkClient::loadDeviceId(stored) || stored.empty()) {
      gotoTitle();
      return;
    }
    onDeviceIdReady(stored);
  }));
}

void TitleScene::onDeviceIdReady(const std::string& id) {
  // Must come before checkSessionId, which takes the id for its request from NetworkClient.
  NetworkClient::getInstance()->setDeviceId(id);
  checkSessionId();
}

void TitleScene::checkSessionId() {
  SessionInitRequestData request;
  request.device_id = NetworkClient::getInstance()->getDeviceId();
  SessionApi::getInstance()->requestInit(request, m_life.wrap([this](const SessionInitResponseData& answer) {
    if (answer.code == NetworkClient::CODE_SUCCESS) {
      checkUserRegister();
    } else if (static_cast<int>(answer.code) == -102) {
      // Code -102 does not go to the title at once: the server's message is shown, and closing it
      // wipes the local data and starts again from the device id.
      NetworkIndicator::getInstance()->setVisible(false, this);
      openRestartMessageWindow(answer.message);
    } else {
      gotoTitle();
    }
  }));
}

void TitleScene::checkUserRegister() {
  UserGetRequestData request;
  UserApi::getInstance()->requestGet(request, m_life.wrap([this](const UserGetResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      gotoTitle();
      return;
    }
    // Kept on the device as well as in memory, because confirmSuccession falls back on the stored
    // id.
    UserData::saveMyUserId(answer.user_id);
    UserData* user = GameDataManager::getInstance()->getUserData();
    user->setUserId(answer.user_id);
    user->setUserName(answer.name);
    user->setRank(answer.rank);
    user->setMedal(answer.medal);
    user->setExp(answer.exp);
    user->setGem(answer.gem);
    user->setFavoriteCardId(answer.favorite_card_id);
    user->setFavoriteSubspeciesNo(answer.favorite_subspecies_no);
    user->setTutorialStep(answer.tutorial_step);
    user->setOldUserId(answer.old_user_id);
    // Only the value 1 counts as agreed.
    user->setAgreementPolicyState(answer.is_agreement_policy == 1);
    // Registration is tested first. Step 0 goes there whatever the policy state; step 3 with
    // policy 0 goes to the policy scene, and step 3 with policy 1 goes on to checkDB.
    if (user->getTutorialStep() == 0) {
      BaseScene::replaceScene(UserRegisterScene::create());
    } else if (!user->isAgreementPolicy()) {
      BaseScene::replaceScene(UserPolicyCheckScene::create());
    } else {
      checkDB();
    }
  }));
}

bool TitleScene::clearAllUserData() {
  auto* files = engine::FileUtils::getInstance();
  // The directories are handled in turn, so false can also mean that the first is already gone and
  // the second was refused or failed. The database is emptied only after both have passed.
  for (const std::string& dir : {NativeBridge::getKeepingStoragePath(), NativeBridge::getCacheStoragePath()}) {
    if (!StorageWipe::isAppStorageDirectory(dir)) {
      engine::log("TitleScene: no storage directory to clear");
      return false;
    }
    // A directory that does not exist counts as cleared.
    if (files->isDirectoryExist(dir) && !StorageWipe::removeAppStorageDirectory(dir)) return false;
  }
  ClientDatabaseManager::getInstance()->clear();
  return true;
}

void TitleScene::clearCache() {
  // The cache root is checked before anything under it goes.
  if (!StorageWipe::isAppStorageDirectory(NativeBridge::getCacheStoragePath())) {
    engine::log("TitleScene: no cache storage to clear");
  } else {
    ResourceManager::clearCache();
  }
  // Runs in both cases, even when the cache path was refused.
  ClientDatabaseManager::getInstance()->clear();
}

void TitleScene::openMessage(const std::string& text) {
  if (!m_messageWindow) return;
  m_messageWindow->setText(text);
  m_messageWindow->open();
}

void TitleScene::openRestartMessageWindow(const std::string& text) {
  // With no window there is nothing to close, so the restart happens at once.
  if (!m_messageWindow) {
    restart();
    return;
  }
  m_messageWindow->setText(text);
  m_messageWindow->setClosedCallback([this](BaseWindowNode*) { restart(); });
  m_messageWindow->open();
}

void TitleScene::restart() {
  // The message window is shared with the cache and succession messages. If the callback stayed
  // set, closing one of those later would wipe the data again.
  if (m_messageWindow) m_messageWindow->setClosedCallback(nullptr);
  if (!clearAllUserData()) {
    gotoTitle();
    return;
  }
  m_titleLayer->setUserId("");
  // Enters the chain directly: after the touch m_waitingForTouch is already false, and
  // gotoNextScene would return without doing anything.
  checkDeviceId();
}

void TitleScene::openCacheClearQuestion() {
  if (!m_checkWindow) return;
  m_checkWindow->setText(SystemText::get("ST_MSG_CHECK_CACHE_CLEAR"));
  m_checkWindow->setEventCallback([this](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    if (type != OkCancelWindowNode::EVENT_TYPE_OK) return;
    clearCache();
    openMessage(SystemText::get("ST_MSG_RESULT_CACHE_CLEAR"));
  });
  m_checkWindow->open();
}

void TitleScene::openSuccessionInput() {
  if (!m_inputTextWindow) return;
  m_inputTextWindow->setText("");
  m_inputTextWindow->setEventCallback([this](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    if (type == OkCancelWindowNode::EVENT_TYPE_OK) executeSuccession();
  });
  m_inputTextWindow->open();
}

void TitleScene::executeSuccession() {
  NetworkIndicator::getInstance()->setVisible(true, this);
  SuccessionExecuteRequestData request;
  request.succession_id = m_inputTextWindow ? m_inputTextWindow->getText() : std::string();
  SuccessionApi::getInstance()->requestExecute(
      request, m_life.wrap([this](const SuccessionExecuteResponseData& answer) {
        if (answer.code != NetworkClient::CODE_SUCCESS) {
          // Refused: everything local stays as it was.
          NetworkIndicator::getInstance()->setVisible(false, this);
          openMessage(answer.message);
          return;
        }
        std::string stored;
        // The order of these tests matters. The wipe comes first, so it cannot remove the id saved
        // after it; the id is then read back, and an empty or unreadable one ends at the title.
        if (!clearAllUserData() || !NetworkClient::saveDeviceId(answer.device_id) ||
            !NetworkClient::loadDeviceId(stored) || stored.empty()) {
          gotoTitle();
          return;
        }
        NetworkClient::getInstance()->setDeviceId(stored);
        // Set in memory for now; confirmSuccession stores it once the server has confirmed.
        GameDataManager::getInstance()->getUserData()->setUserId(answer.user_id);
        confirmSuccession();
      }));
}

void TitleScene::confirmSuccession() {
  SuccessionConfirmRequestData request;
  // Sends the id from storage, the same one that executeSuccession has just saved and read back.
  if (!NetworkClient::loadDeviceId(request.device_id)) {
    gotoTitle();
    return;
  }
  SuccessionApi::getInstance()->requestConfirm(request,
                                               m_life.wrap([this](const SuccessionConfirmResponseData& answer) {
                                                 NetworkIndicator::getInstance()->setVisible(false, this);
                                                 UserData* user = GameDataManager::getInstance()->getUserData();
                                                 if (answer.code != NetworkClient::CODE_SUCCESS) {
                                                   // Replaces the new id set in memory by
                                                   // executeSuccession with the one stored on the
                                                   // device.
                                                   user->setUserId(UserData::loadMyUserId());
                                                   openMessage(answer.message);
                                                   return;
                                                 }
                                                 // The move is confirmed, so the new id is now stored
                                                 // and shown. The scene stays on the title, and the
                                                 // next touch starts the chain with the new device
                                                 // id.
                                                 UserData::saveMyUserId(user->getUserId());
                                                 m_titleLayer->setUserId(user->getUserId());
                                                 openMessage(SystemText::get("ST_MSG_COMPLETE_DATA_SUCCESSION"));
                                               }));
}
