/*
 * Shows the news list over a fixed header and footer until the player presses Next, which replaces
 * the scene with home. init loads the layouts, adds those that loaded in their z order, and hands
 * the news, the list view and the detail window to m_list. onExit then drops cached graphics that
 * are no longer in use.
 */
#include "Scene/Startup/InformationStartScene.h"

#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "Scene/BaseCsdScene.h"
#include "Scene/Home/MainScene.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Layer/FooterLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/Window/InformationWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"

const char* const InformationStartScene::FOOTER_CSB_FILE_PATH = "layer/footer/LayerFooterNoButton.csb";
const char* const InformationStartScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsInformationStart.csb";

bool InformationStartScene::init() {
  if (!BaseScene::init()) return false;
  m_header.reset(GameCSLoader::createNode<HeaderLayer*>(HeaderLayer::CSB_FILE_PATH));
  m_footer.reset(GameCSLoader::createNode<FooterLayer*>(FOOTER_CSB_FILE_PATH));
  m_listView.reset(GameCSLoader::createNode<ScrollViewNode*>(InformationList::LIST_CSB_FILE_PATH));
  m_contentsLayer.reset(GameCSLoader::createNode(CONTENTS_CSB_FILE_PATH));
  m_informationWindow.reset(GameCSLoader::createNode<InformationWindowLayer*>(InformationWindowLayer::CSB_FILE_PATH));
  if (m_contentsLayer) {
    if (auto* next = dynamic_cast<BaseButtonNode*>(m_contentsLayer->getChildByName("NextButton"))) {
      next->setClickCallback([this](BaseButtonNode*) { onClickNext(); });
    }
  }
  // A layout that did not load is left out and init still succeeds, which is why each reference is
  // tested before it is added.
  if (m_listView) addChild(m_listView.get(), BaseCsdScene::Z_ORDER_BACKGROUND);
  if (m_footer) addChild(m_footer.get(), BaseCsdScene::Z_ORDER_FOOTER);
  if (m_header) addChild(m_header.get(), BaseCsdScene::Z_ORDER_HEADER);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), BaseCsdScene::Z_ORDER_CONTENTS);
  if (m_informationWindow) addChild(m_informationWindow.get(), BaseCsdScene::Z_ORDER_WINDOW);
  m_list.setNewsList(ClientDatabaseManager::getInstance()->getNewsList());
  m_list.setupListInformation(m_listView.get(), m_informationWindow.get());
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

void InformationStartScene::onClickNext() {
  BaseScene::replaceScene(MainScene::create());
  // The click callback is set on a button found in m_contentsLayer, so the layer exists whenever
  // this runs. Disabling the button keeps a second press from creating another home scene during
  // the change.
  if (auto* next = dynamic_cast<BaseButtonNode*>(m_contentsLayer->getChildByName("NextButton"))) {
    next->setEnabledTouch(false);
  }
  if (m_listView) m_listView->disabledListButton();
}

void InformationStartScene::onExit() {
  BaseScene::onExit();
  // Frames go first: a cached frame holds its texture, which counts as unused only once the frame
  // is gone.
  engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
  engine::TextureCache::getInstance()->removeUnusedTextures();
}
