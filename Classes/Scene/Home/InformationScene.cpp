/*
 * Brings the news table up to date, downloads what the news texts need and then fills the list.
 * Each step starts the next from its callback: the check leads to checkedDB, a sync to
 * onNewsSynced, then syncedDB reads the entries and downloadResource ends in onDownloaded. The
 * network indicator shown in init stays until that last step, so a new way out of the chain must
 * hide it too.
 */
#include "Scene/Home/InformationScene.h"

#include "Core/GameCSLoader.h"
#include "Core/SystemText.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "Scene/Home/MainScene.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/InformationWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Tutorial/TutorialManager.h"

const char* const InformationScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsInformation.csb";
const char* const InformationScene::NEWS_TABLE = "mst_news";

bool InformationScene::init() {
  if (!BaseCsdScene::init()) return false;
  m_listView.reset(GameCSLoader::createNode<ScrollViewNode*>(InformationList::LIST_CSB_FILE_PATH));
  m_contentsLayer.reset(GameCSLoader::createNode(CONTENTS_CSB_FILE_PATH));
  m_informationWindow.reset(GameCSLoader::createNode<InformationWindowLayer*>(InformationWindowLayer::CSB_FILE_PATH));
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  if (m_contentsLayer) {
    if (auto* back = dynamic_cast<BaseButtonNode*>(m_contentsLayer->getChildByName("BackButton"))) {
      back->setClickCallback([this](BaseButtonNode*) {
        // The button and the rows stop taking touches before the scene is replaced, so no further
        // tap acts on a scene that is leaving.
        doReplaceScene();
        replaceScene(MainScene::create());
      });
    }
  }
  if (m_listView) addChild(m_listView.get(), Z_ORDER_BACKGROUND);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  if (m_informationWindow) addChild(m_informationWindow.get(), Z_ORDER_WINDOW);
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  // Shown before the first request, as the chain begins only when the transition has finished.
  NetworkIndicator::getInstance()->setVisible(true, this);
  return true;
}

void InformationScene::onEnterTransitionDidFinish() {
  BaseCsdScene::onEnterTransitionDidFinish();
  // The base handles the end of the transition first; the answer then arrives in checkedDB.
  ClientDatabaseManager::getInstance()->startCheckUpdate({NEWS_TABLE},
                                                         MakeDelegate(this, &InformationScene::checkedDB));
}

void InformationScene::checkedDB(std::vector<std::string> tables) {
  // An empty list means there is nothing to sync, so the stored rows are read at once. Only one
  // table was asked about, so front() covers the other case.
  if (tables.empty()) {
    syncedDB();
    return;
  }
  ClientDatabaseManager::getInstance()->startSync(tables.front(), MakeDelegate(this, &InformationScene::onNewsSynced));
}

// The news list shows whatever the table holds, the old rows when the sync kept them.
void InformationScene::onNewsSynced(bool) { syncedDB(); }

void InformationScene::syncedDB() {
  // m_list takes over the new objects and deletes those it held before.
  m_list.setNewsList(ClientDatabaseManager::getInstance()->getNewsList());
  downloadResource();
}

void InformationScene::downloadResource() {
  ResourceManager* resources = ResourceManager::getInstance();
  // All bodies are registered before the start, so one download run serves the whole list.
  for (const auto& news : m_list.getNewsList()) resources->registerTargetTextResource(news->getBody());
  // The result is not looked at: the list appears after a failed run as well.
  resources->setDownloadEndCallback(
      m_life.wrap([this](ResourceManager*, const ResourceManager::DownloadResult&) { onDownloaded(); }));
  resources->startDownload(this, false);
}

void InformationScene::onDownloaded() {
  NetworkIndicator::getInstance()->setVisible(false, this);
  m_list.setupListInformation(m_listView.get(), m_informationWindow.get());
  // With no news the player gets a message, and closing it leads back to the main scene. Without a
  // message window the list just stays empty and the back button remains the way out.
  if (m_list.getNewsList().empty() && m_messageWindow) {
    m_messageWindow->setText(SystemText::get("ST_MSG_INFORMATION_LIST_NONE"));
    m_messageWindow->setClosedCallback([this](BaseWindowNode*) { replaceScene(MainScene::create()); });
    m_messageWindow->open();
  }
  TutorialManager::getInstance()->open(TutorialManager::TUTORIAL_ID_INFORMATION, this, Z_ORDER_TUTORIAL_MASK);
}

void InformationScene::doReplaceScene() {
  if (m_contentsLayer) {
    if (auto* back = dynamic_cast<BaseButtonNode*>(m_contentsLayer->getChildByName("BackButton"))) {
      back->setEnabledTouch(false);
    }
  }
  if (m_listView) m_listView->disabledListButton();
}

void InformationScene::onExit() {
  BaseCsdScene::onExit();
  // Frames go before textures, because a cached frame holds its texture and would make it count as
  // used.
  engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
  engine::TextureCache::getInstance()->removeUnusedTextures();
}
