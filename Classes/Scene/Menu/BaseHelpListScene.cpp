/*
 * Shows the help entries of one kind as a list of buttons, and the pictures of a tapped entry as
 * pages in a window. init loads the layouts, fills m_helpList from the local database and then
 * calls setupList, which makes the rows from it. A tap runs openTopic, where the result of
 * setupPageView decides between the help window and the message window. The row callbacks hold
 * plain pointers to entries owned by m_helpList, so an entry must outlive its row.
 */
#include "Scene/Menu/BaseHelpListScene.h"

#include "Base/Log.h"
#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "Engine/Sprite.h"
#include "Engine/TextureCache.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/HelpWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/PageViewNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/List/TextLabelListItemButtonNode.h"

const char* const BaseHelpListScene::LIST_CSB_FILE_PATH = "layer/bg/LayerBgCommonList.csb";
const char* const BaseHelpListScene::ROW_CSB_FILE_PATH = "node/button/NodeButtonListItemTextLabel.csb";

bool BaseHelpListScene::init() {
  if (!BaseCsdScene::init()) return false;
  m_listView.reset(GameCSLoader::createNode<ScrollViewNode*>(LIST_CSB_FILE_PATH));
  m_contentsLayer.reset(GameCSLoader::createNode(m_contentsCsbFilePath));
  m_helpWindow.reset(GameCSLoader::createNode<HelpWindowLayer*>(HelpWindowLayer::CSB_FILE_PATH));
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  if (m_contentsLayer) {
    if (auto* back = dynamic_cast<BaseButtonNode*>(m_contentsLayer->getChildByName("BackButton"))) {
      back->setClickCallback([this](BaseButtonNode*) {
        // The buttons are switched off before the scene change is asked for, so a second tap
        // cannot ask for another one.
        doReplaceScene();
        openScene(SceneId::Other);
      });
    }
  }
  if (m_listView) addChild(m_listView.get(), Z_ORDER_BACKGROUND);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  if (m_helpWindow) addChild(m_helpWindow.get(), Z_ORDER_WINDOW);
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  // m_helpList takes ownership of the raw pointers the database returns. It has to be filled
  // before setupList, which makes its rows from it.
  for (HelpData* entry : ClientDatabaseManager::getInstance()->getHelpList(m_kind)) m_helpList.emplace_back(entry);
  setupList();
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

void BaseHelpListScene::doReplaceScene() {
  if (m_contentsLayer) {
    if (auto* back = dynamic_cast<BaseButtonNode*>(m_contentsLayer->getChildByName("BackButton"))) {
      back->setEnabledTouch(false);
    }
  }
  if (m_listView) m_listView->disabledListButton();
}

void BaseHelpListScene::setupList() {
  if (!m_listView) return;
  m_listView->removeAllContent();
  m_listView->setCellSize(550, 100);
  for (size_t i = 0; i < m_helpList.size(); ++i) {
    auto* row = GameCSLoader::createNode<TextLabelListItemButtonNode*>(ROW_CSB_FILE_PATH);
    // A row that cannot be made is left out but keeps its place: if row 1 of 3 fails, entry 2
    // still goes to index 2.
    if (!row) continue;
    const HelpData* entry = m_helpList[i].get();
    row->setText(entry->getTitle());
    row->setClickCallback([this, entry](BaseButtonNode*) { openTopic(entry); });
    m_listView->setContent(static_cast<int>(i), 0, row);
  }
}

bool BaseHelpListScene::setupPageView(const HelpData* entry) {
  PageViewNode* pages = m_helpWindow ? m_helpWindow->getPageView() : nullptr;
  if (!pages || !entry) return false;
  pages->removeAllPages();
  // An entry without pictures counts as incomplete, so openTopic shows the message instead of an
  // empty window.
  bool complete = !entry->getImagePathList().empty();
  for (const std::string& path : entry->getImagePathList()) {
    engine::Sprite* page = engine::Sprite::create(path);
    if (!page) {
      engine::log("BaseHelpListScene: no help picture %s", path.c_str());
      complete = false;
      break;
    }
    pages->addPage(page);
  }
  // Half a topic would read as a broken page: all of it or none.
  if (!complete) pages->removeAllPages();
  // Comes after the old pages were removed, whose textures would otherwise still be in use.
  engine::TextureCache::getInstance()->removeUnusedTextures();
  return complete;
}

void BaseHelpListScene::openTopic(const HelpData* entry) {
  if (setupPageView(entry)) {
    if (m_helpWindow) m_helpWindow->open();
    return;
  }
  if (!m_messageWindow) return;
  m_messageWindow->setText(SystemText::get("ST_MSG_HELP_NOT_FOUND"));
  m_messageWindow->open();
}
