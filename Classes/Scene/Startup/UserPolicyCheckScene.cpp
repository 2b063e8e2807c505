/*
 * Downloads the policy text, asks the player to agree, and reports the agreement to the server
 * before going on with the inherited data check. init builds the windows but opens none of them;
 * the question appears when the download has ended. The text window opens from the question, and a
 * refusal just shows a message. A failed download or a refused request returns to the title.
 */
#include "Scene/Startup/UserPolicyCheckScene.h"

#include <string>

#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "Files/FileUtils.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/Network/UserApi.h"
#include "Widget/Window/CheckUserPolicyWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/Window/UserPolicyWindowLayer.h"

// Serves both as the download target and as the start of the local path, giving
// "documents/android/user_policy.txt".
const char* const UserPolicyCheckScene::DOCUMENT_DIRECTORY = "documents/android";
const char* const UserPolicyCheckScene::DOCUMENT_FILE_NAME = "user_policy.txt";

bool UserPolicyCheckScene::init() {
  if (!BaseDataCheckScene::init()) return false;
  m_checkUserPolicyWindow.reset(
      GameCSLoader::createNode<CheckUserPolicyWindowLayer*>(CheckUserPolicyWindowLayer::CSB_FILE_PATH));
  m_userPolicyWindow.reset(GameCSLoader::createNode<UserPolicyWindowLayer*>(UserPolicyWindowLayer::CSB_FILE_PATH));
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  if (m_checkUserPolicyWindow) {
    m_checkUserPolicyWindow->setUserPolicyCallback([this] {
      if (m_userPolicyWindow) m_userPolicyWindow->open();
    });
    m_checkUserPolicyWindow->setAgreeCallback([this] {
      m_checkUserPolicyWindow->close(false);
      onAgreement();
    });
    // Refusing sends nothing to the server and does not leave the scene.
    m_checkUserPolicyWindow->setDisagreeCallback([this] {
      if (!m_messageWindow) return;
      m_messageWindow->setText(SystemText::get("ST_MSG_DISAGREE_USER_POLICY"));
      m_messageWindow->open();
    });
    addChild(m_checkUserPolicyWindow.get());
  }
  if (m_userPolicyWindow) addChild(m_userPolicyWindow.get());
  // No z order is given, so the order of adding decides: the message lies above the policy text,
  // and that above the question.
  if (m_messageWindow) addChild(m_messageWindow.get());
  // Stays visible until onDocumentsDownloaded hides it or gotoTitle does.
  NetworkIndicator::getInstance()->setVisible(true, this);
  SoundManager::getInstance()->playBgm("tarvo_title_loop", 1.0f);
  return true;
}

void UserPolicyCheckScene::onEnterTransitionDidFinish() {
  BaseDataCheckScene::onEnterTransitionDidFinish();
  // Starting after the transition means that a failed download cannot replace the scene while it
  // is still coming in.
  downloadDocuments();
}

void UserPolicyCheckScene::downloadDocuments() {
  ResourceManager* resources = ResourceManager::getInstance();
  resources->registerTargetResource(DOCUMENT_DIRECTORY);
  resources->setDownloadEndCallback(
      m_life.wrap([this](ResourceManager*, const ResourceManager::DownloadResult& result) {
        onDocumentsDownloaded(result.result == ResourceManager::DownloadResult::FAILURE);
      }));
  resources->startDownload(this, true);
}

void UserPolicyCheckScene::onDocumentsDownloaded(bool failed) {
  if (failed) {
    gotoTitle();
    return;
  }
  NetworkIndicator::getInstance()->setVisible(false, this);
  const std::string path = std::string(DOCUMENT_DIRECTORY) + "/" + DOCUMENT_FILE_NAME;
  auto* files = engine::FileUtils::getInstance();
  // A missing file gives an empty text, and the question is still opened.
  const std::string text = files->isFileExist(path) ? files->getStringFromFile(path) : std::string();
  if (m_userPolicyWindow) m_userPolicyWindow->setText(text);
  if (m_checkUserPolicyWindow) m_checkUserPolicyWindow->open();
}

void UserPolicyCheckScene::onAgreement() { callApiAgreementPolicy(); }

void UserPolicyCheckScene::callApiAgreementPolicy() {
  NetworkIndicator::getInstance()->setVisible(true, this);
  UserAgreementPolicyRequestData request;
  UserApi::getInstance()->requestAgreementPolicy(request,
                                                 m_life.wrap([this](const UserAgreementPolicyResponseData& answer) {
                                                   if (answer.code != NetworkClient::CODE_SUCCESS) {
                                                     gotoTitle();
                                                     return;
                                                   }
                                                   // Joins the shared flow here, without going through
                                                   // the title and its session steps again.
                                                   checkDB();
                                                 }));
}
