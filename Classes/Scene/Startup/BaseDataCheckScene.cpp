/*
 * Carries start-up from the table check to home as a chain in which each step starts the next from
 * its callback. checkDB fetches the names of the tables to sync, syncNextTable takes them one by
 * one from m_pendingTables, and checkDownload then registers and fetches files. After that the
 * duel controller is asked about an interrupted duel, which leads to a question window or straight
 * to checkInformation. Download callbacks are wrapped by m_life, while event and duel delegates
 * are plain and are taken back in the destructor. A failed download or a refused duel request ends
 * at the title.
 */
#include "Scene/Startup/BaseDataCheckScene.h"

#include <memory>

#include "Base/Log.h"
#include "Core/EventManager.h"
#include "Core/GameCSLoader.h"
#include "Core/SceneRouter.h"
#include "Core/SystemText.h"
#include "Duel/Event/FinishDuelEvent.h"
#include "Duel/Event/ShowDuelResultEvent.h"
#include "Files/FileUtils.h"
#include "GameData/CardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/NewsData.h"
#include "Scene/FavoriteCardList.h"
#include "Scene/Startup/InformationStartScene.h"
#include "Scene/Home/MainScene.h"
#include "Scene/Startup/TitleScene.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/Window/SelectWindowLayer.h"

bool BaseDataCheckScene::init() {
  if (!BaseScene::init()) return false;
  EventManager* bus = EventManager::getInstance();
  // The destructor removes these two with delegates built from the same object and method, so a
  // listener added here needs its counterpart there.
  bus->addListener(FinishDuelEvent::sk_EventType, MakeDelegate(this, &BaseDataCheckScene::finishDuelDelegate));
  bus->addListener(ShowDuelResultEvent::sk_EventType, MakeDelegate(this, &BaseDataCheckScene::showDuelResultDelegate));
  return true;
}

BaseDataCheckScene::~BaseDataCheckScene() {
  EventManager* bus = EventManager::getInstance();
  bus->removeListener(FinishDuelEvent::sk_EventType, MakeDelegate(this, &BaseDataCheckScene::finishDuelDelegate));
  bus->removeListener(ShowDuelResultEvent::sk_EventType,
                      MakeDelegate(this, &BaseDataCheckScene::showDuelResultDelegate));
  // The controller is a singleton holding plain delegates to this scene, without the m_life guard.
  // Left in place, a late answer would call into a destroyed object.
  DuelController* duel = DuelController::getInstance();
  duel->removeDelegate(DuelController::StartedDelegate(MakeDelegate(this, &BaseDataCheckScene::confirmGotoDuel)));
  duel->removeDelegate(DuelController::ErrorDelegate(MakeDelegate(this, &BaseDataCheckScene::onDuelError)));
}

void BaseDataCheckScene::checkDB() {
  ClientDatabaseManager::getInstance()->startFirstCheckUpdate(MakeDelegate(this, &BaseDataCheckScene::syncDB));
}

void BaseDataCheckScene::syncDB(std::vector<std::string> tables) {
  // Replaces the whole queue; an empty list goes straight on to the download.
  m_pendingTables = std::move(tables);
  syncNextTable();
}

void BaseDataCheckScene::syncNextTable() {
  if (m_pendingTables.empty()) {
    checkDownload();
    return;
  }
  // The name is copied because erase ends the life of what front() refers to. It leaves the queue
  // before the sync starts, so the callback finds just the remaining names: with {"a", "b"}, the
  // first call syncs a, the second b, and the third goes to checkDownload.
  const std::string table = m_pendingTables.front();
  m_pendingTables.erase(m_pendingTables.begin());
  ClientDatabaseManager::getInstance()->startSync(table, MakeDelegate(this, &BaseDataCheckScene::onTableSynced));
}

void BaseDataCheckScene::onTableSynced(bool success) {
  // A table that kept its old rows is still usable: the check goes on with the next one.
  if (!success) engine::log("BaseDataCheckScene: a table kept its old rows; the check goes on");
  syncNextTable();
}

void BaseDataCheckScene::checkDownload() {
  ResourceManager::clearOldCache();
  ResourceManager* resources = ResourceManager::getInstance();
  for (const char* target : {"sounds", "documents/android", "images/help"}) resources->registerTargetResource(target);
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  for (NewsData* entry : db->getNewsList()) {
    // The list hands out raw pointers; this takes ownership, so each entry is deleted at the end
    // of its turn.
    std::unique_ptr<NewsData> news(entry);
    resources->registerTargetTextResource(news->getBody());
  }
  const UserData* user = GameDataManager::getInstance()->getUserData();
  // A favourite id of 0 or less means there is no card image to look for.
  if (user->getFavoriteCardId() > 0) {
    const std::string cardNo = db->getCardNo(user->getFavoriteCardId(), user->getFavoriteSubspeciesNo());
    const std::string zoom = CardData::createResourcePath(cardNo, CardData::RESOURCE_TYPE_CARD_ZOOM);
    // The image is registered only when a path could be built and the file is not there yet.
    if (!zoom.empty() && !engine::FileUtils::getInstance()->isFileExist(zoom)) {
      resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, cardNo, false);
    }
  }
  // Set before startDownload, so that even an immediate end finds its callback.
  resources->setDownloadEndCallback(
      m_life.wrap([this](ResourceManager*, const ResourceManager::DownloadResult& result) {
        onDownloadEnd(result.result == ResourceManager::DownloadResult::FAILURE);
      }));
  resources->startDownload(this, true);
}

// Just FAILURE counts as failed; any other result lets the flow go on.
void BaseDataCheckScene::onDownloadEnd(bool failed) {
  if (failed) {
    gotoTitle();
    return;
  }
  DuelController* duel = DuelController::getInstance();
  duel->requestInterruptedDuelInfo(MakeDelegate(this, &BaseDataCheckScene::confirmGotoDuel));
  // Set after the request, which clears the error delegate.
  duel->setErrorCallback(MakeDelegate(this, &BaseDataCheckScene::onDuelError));
}

void BaseDataCheckScene::confirmGotoDuel(DuelController::UserMap& users) {
  DuelController* duel = DuelController::getInstance();
  // No battle id means there is nothing to resume.
  if (duel->getBattleId() == DuelController::INVALID_BATTLE_ID) {
    checkInformation();
    return;
  }
  auto* window = GameCSLoader::createNode<SelectWindowLayer*>(SelectWindowLayer::CSB_FILE_PATH);
  if (!window) {
    gotoTitle();
    return;
  }
  window->setText(SystemText::get("ST_MSG_CONFIRM_BACK_TO_INTERRUPTED_DUEL"));
  // The button is pressed after this call has returned, so the callback keeps its own map instead
  // of the caller's reference.
  const DuelController::UserMap copy = users;
  window->setEventCallback([this, copy](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    if (type == OkCancelWindowNode::EVENT_TYPE_OK) {
      gotoDuel(copy);
      return;
    }
    // Any answer other than OK gives the duel up. The error callback is set first, so a refused
    // surrender leads to the title.
    DuelController* controller = DuelController::getInstance();
    controller->setErrorCallback(MakeDelegate(this, &BaseDataCheckScene::onDuelError));
    controller->surrender();
  });
  addChild(window, SELECT_WINDOW_Z_ORDER);
  window->open();
}

void BaseDataCheckScene::gotoDuel(const DuelController::UserMap& users) {
  const std::vector<std::string> cardNos = collectFavoriteCardNos(users);
  // Without favourite cards there is nothing to fetch, so the loading scene opens at once.
  if (cardNos.empty()) {
    SceneRouter::open(SceneId::PreDuelLoading);
    return;
  }
  NetworkIndicator::getInstance()->setVisible(true, this);
  ResourceManager* resources = ResourceManager::getInstance();
  for (const std::string& cardNo : cardNos) {
    resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, cardNo, false);
  }
  resources->setDownloadEndCallback(
      m_life.wrap([this](ResourceManager*, const ResourceManager::DownloadResult& result) {
        if (result.result == ResourceManager::DownloadResult::FAILURE) {
          TitleScene::returnToTitle();
        } else {
          SceneRouter::open(SceneId::PreDuelLoading);
        }
        NetworkIndicator::getInstance()->setVisible(false, this);
      }));
  resources->startDownload(this, true);
}

void BaseDataCheckScene::checkInformation() {
  // One news entry is enough for the news scene; with 0 the player goes directly home.
  if (ClientDatabaseManager::getInstance()->getNewsNum() >= 1) {
    BaseScene::replaceScene(InformationStartScene::create());
  } else {
    BaseScene::replaceScene(MainScene::create());
  }
}

void BaseDataCheckScene::gotoTitle() {
  // The indicator is a shared singleton, so it is hidden before this scene is left.
  NetworkIndicator::getInstance()->setVisible(false, this);
  TitleScene::returnToTitle();
}

void BaseDataCheckScene::finishDuelDelegate(IEventData* event) {
  (void)event;
  DuelController* duel = DuelController::getInstance();
  // A refused result request must also find its way to the title; an accepted one comes back
  // through showDuelResultDelegate.
  duel->setErrorCallback(MakeDelegate(this, &BaseDataCheckScene::onDuelError));
  duel->requestDuelResult();
}

void BaseDataCheckScene::showDuelResultDelegate(IEventData* event) {
  auto* result = dynamic_cast<ShowDuelResultEvent*>(event);
  // An event of another type, or one without a home user, leaves the rank as it was and the flow
  // still goes on.
  if (result && result->getHomeUser()) {
    GameDataManager::getInstance()->getUserData()->setRank(result->getHomeUser()->getRank());
  }
  checkInformation();
}

void BaseDataCheckScene::onDuelError(NetworkClient::Code code, std::string message) {
  engine::log("BaseDataCheckScene: duel answer %d refused, back to the title", static_cast<int>(code));
  (void)message;
  gotoTitle();
}
