/*
 * Builds the card menu, a list of five buttons that each lead to another scene. After the list is
 * filled, init opens the help through the tutorial manager, whose callback tries to put the
 * tutorial mask over the menu. A tap first disables the list's buttons and then changes the scene.
 */
#include "Scene/Card/CardMenuScene.h"

#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "GameData/GameDataManager.h"
#include "Widget/List/ListItemButtonNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Tutorial/TutorialManager.h"

const char* const CardMenuScene::LIST_CSB_FILE_PATH = "layer/bg/LayerBgCommonList.csb";
const char* const CardMenuScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsCard.csb";
const char* const CardMenuScene::TUTORIAL_MASK_CSB_FILE_PATH = "layer/tutorial/LayerStep5000_CardMenuItem.csb";
// The order must match kTargets in setupList, since one row number indexes both: row 1 shows the
// card holder button and opens SceneId::CardHolder.
const char* const CardMenuScene::ITEM_CSB_FILE_PATHS[5] = {
    "node/button/NodeButtonListItemConstructionDeck.csb", "node/button/NodeButtonListItemCardHolder.csb",
    "node/button/NodeButtonListItemGrowCard.csb", "node/button/NodeButtonListItemResolutionCard.csb",
    "node/button/NodeButtonListItemCollection.csb"};

bool CardMenuScene::init() {
  if (!BaseCsdScene::init()) return false;
  m_listView.reset(GameCSLoader::createNode<ScrollViewNode*>(LIST_CSB_FILE_PATH));
  m_contentsLayer.reset(GameCSLoader::createNode(CONTENTS_CSB_FILE_PATH));
  // A layout that fails to load is left out and init still succeeds; setupList checks for the
  // missing list itself.
  if (m_listView) addChild(m_listView.get(), Z_ORDER_BACKGROUND);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  setupList();
  TutorialManager::getInstance()->open(HELP_ID, this, [this](bool) { dispTutorialMask(); }, Z_ORDER_TUTORIAL_MASK);
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

void CardMenuScene::setupList() {
  if (!m_listView) return;
  // Deck construction opens the deck selection without a duel to choose for: the decks are edited.
  static const SceneId kTargets[5] = {SceneId::DeckSelect, SceneId::CardHolder, SceneId::CardGrowth,
                                      SceneId::CardExchange, SceneId::CardCollection};
  m_listView->removeAllContent();
  m_listView->setCellSize(550, 100);
  for (int row = 0; row < 5; ++row) {
    auto* item = GameCSLoader::createNode<ListItemButtonNode*>(ITEM_CSB_FILE_PATHS[row]);
    // A button that fails to load leaves its row unfilled, and the later ones keep their own row
    // numbers.
    if (!item) continue;
    const SceneId target = kTargets[row];
    item->setClickCallback([this, target](BaseButtonNode*) {
      // Disabled before the scene change starts, so that another tap on the list does not ask for
      // a second one.
      doReplaceScene();
      openScene(target);
    });
    m_listView->setContent(row, 0, item);
  }
}

void CardMenuScene::doReplaceScene() {
  if (m_listView) m_listView->disabledListButton();
}

void CardMenuScene::dispTutorialMask() {
  if (GameDataManager::getInstance()->getUserData()->getTutorialStep() != TUTORIAL_STEP_DECK) return;
  // An earlier mask goes first, so repeated calls do not stack masks. If the new one fails to
  // load, the pointer stays null and the next call has nothing to remove.
  if (m_tutorialMask) {
    removeChild(m_tutorialMask, true);
    m_tutorialMask = nullptr;
  }
  m_tutorialMask = GameCSLoader::createNode(TUTORIAL_MASK_CSB_FILE_PATH);
  if (m_tutorialMask) addChild(m_tutorialMask, Z_ORDER_TUTORIAL_MASK);
}
