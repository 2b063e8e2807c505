/*
 * Decides whether a help still has to be shown, and if so fills a help window with its pictures,
 * opens it and reports the help to the server. The local database answers whether it was seen; the
 * server's reply updates that database. One finish callback is stored per opening and runs at once
 * for a seen help, or when the window closes.
 */
#include "Widget/Tutorial/TutorialManager.h"

#include <memory>
#include <new>
#include <vector>

#include "Core/GameCSLoader.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/HelpData.h"
#include "GameData/Network/HelpApi.h"
#include "Widget/Window/HelpWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/PageViewNode.h"

namespace {
TutorialManager* s_instance = nullptr;
}

TutorialManager* TutorialManager::getInstance() {
  if (!s_instance) s_instance = new (std::nothrow) TutorialManager();
  return s_instance;
}

void TutorialManager::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

TutorialManager::~TutorialManager() = default;

bool TutorialManager::isSeenTutorial(int id) const { return ClientDatabaseManager::getInstance()->getHelpState(id); }

void TutorialManager::open(int id, engine::Scene* scene, int z) { open(id, scene, nullptr, z); }

void TutorialManager::open(int id, engine::Scene* scene, std::function<void(bool)> onFinish, int z) {
  m_onFinish = std::move(onFinish);
  if (isSeenTutorial(id)) {
    callOnFinish(true);
    return;
  }
  if (!scene) return;
  // The window is reused while it is in the given scene; one that was removed or belongs to
  // another scene is replaced.
  if (!m_helpWindow || m_helpWindow->getScene() != scene) {
    m_helpWindow.reset(GameCSLoader::createNode<HelpWindowLayer*>(HelpWindowLayer::CSB_FILE_PATH));
    if (m_helpWindow) scene->addChild(m_helpWindow.get(), z);
  }
  if (!m_helpWindow) return;

  // The record is owned here and freed on return.
  std::unique_ptr<HelpData> help(ClientDatabaseManager::getInstance()->getHelp(id));
  if (help && m_helpWindow->getPageView()) {
    for (const std::string& path : help->getImagePathList()) {
      // A picture that is not there yet is left out rather than shown as an empty page.
      if (engine::Sprite* page = engine::Sprite::create(path)) m_helpWindow->getPageView()->addPage(page);
    }
  }
  m_helpWindow->setVisible(true);
  m_helpWindow->setClosedCallback([this](BaseWindowNode*) { callOnFinish(false); });
  m_helpWindow->open();
  // Reported as soon as the window opens, without waiting for the player to close it.
  callApiHelpChack(id, scene);
}

void TutorialManager::callOnFinish(bool seen) {
  if (!m_onFinish) return;
  // Taken out before the call, so a callback that opens the next help can store its own without
  // losing it. The explicit null is needed because a moved-from function is not guaranteed to be
  // empty.
  auto callback = std::move(m_onFinish);
  m_onFinish = nullptr;
  callback(seen);
}

void TutorialManager::callApiHelpChack(int id, engine::Scene* scene) {
  NetworkIndicator::getInstance()->setVisible(true, scene);
  HelpCheckRequestData request;
  request.list.push_back(id);
  // The answer handler captures nothing, so it does not depend on this manager still existing.
  HelpApi::getInstance()->requestCheck(request, [](const HelpCheckResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, nullptr);
    // After a failure the local state stays unchanged, so the help counts as unseen and is shown
    // again next time.
    if (answer.code != NetworkClient::CODE_SUCCESS) return;
    ClientDatabaseManager::getInstance()->updateUserHelpState(answer.user_help_state);
  });
}
