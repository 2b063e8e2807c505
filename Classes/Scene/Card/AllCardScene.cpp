/*
 * Shows the cards of one pack in the base class's grid, where a tap fills an info window with the
 * card and opens it over the list. The id handed to create() steers three things: the pack shown
 * first, whether the choice is remembered, and where the back button leads. The base calls these
 * hooks from init(), from selectPack() and while it adds cells frame by frame.
 */
#include "Scene/Card/AllCardScene.h"

#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/VarkeCardData.h"
#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardBaseInfoVarkeNode.h"
#include "Widget/Card/CardWindowLayer.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/List/VarkeCardListItemButtonNode.h"

const char* const AllCardScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsAllCard.csb";

// init() runs once construction is complete, so its calls to the virtual hooks reach this class. A
// scene whose init() fails is deleted here and the caller gets null.
AllCardScene* AllCardScene::create(int packId) {
  auto* scene = new AllCardScene(packId);
  if (scene->init()) {
    scene->autorelease();
    return scene;
  }
  delete scene;
  return nullptr;
}

void AllCardScene::buildScreen() {
  addCommonScreen(CONTENTS_CSB_FILE_PATH, [this] {
    if (m_packId == -1) {
      openScene(SceneId::Other);
      return;
    }
    SceneArgs args;
    args.value = m_packId;
    openScene(SceneId::Gacha, args);
  });
  m_characterWindow = addWindow<CardWindowLayer>(CardWindowLayer::CHARA_CSB_FILE_PATH, Z_ORDER_WINDOW);
  m_varkeWindow = addWindow<CardWindowLayer>(CardWindowLayer::VARKE_CSB_FILE_PATH, Z_ORDER_WINDOW);
}

std::vector<PackData*> AllCardScene::getPackList() { return ClientDatabaseManager::getInstance()->getPackList(); }

// create(12) starts on pack 12 without asking for the remembered one; create(-1) leaves the choice
// to getRememberedPackId().
int AllCardScene::getInitialPackId(std::vector<PackData*>& packs) {
  return m_packId != -1 ? m_packId : getRememberedPackId(packs);
}

std::vector<CharacterCardData*> AllCardScene::getCharacterCardList(int packId) {
  return ClientDatabaseManager::getInstance()->getAllCharacterCardInPackForCardList(packId);
}

std::vector<VarkeCardData*> AllCardScene::getVarkeCardList(int packId) {
  return ClientDatabaseManager::getInstance()->getAllVarkeCardInPackForCardList(packId);
}

// The base has already cleared its pending frame when it calls this, so doing nothing here drops
// the write for good.
void AllCardScene::saveSelectedPackId() {
  if (m_packId == -1) BaseCardListScene::saveSelectedPackId();
}

engine::Node* AllCardScene::createCharacterCardNode(CharacterCardData* card) {
  if (!card->isView()) return nullptr;
  CharaCardListItemButtonNode* cell = newCharacterCell(card);
  if (!cell) return nullptr;
  // The captured card outlives the cell's callback, because the base empties the grid before it
  // deletes its cards.
  cell->setClickCallback([this, card](BaseButtonNode*) {
    if (!m_characterWindow) return;
    if (CardBaseInfoCharaNode* info = m_characterWindow->getCharaCardInfoNode()) info->build(card);
    m_characterWindow->open();
  });
  return cell;
}

engine::Node* AllCardScene::createVarkeCardNode(VarkeCardData* card) {
  if (!card->isView()) return nullptr;
  VarkeCardListItemButtonNode* cell = newVarkeCell(card);
  if (!cell) return nullptr;
  cell->setClickCallback([this, card](BaseButtonNode*) {
    if (!m_varkeWindow) return;
    if (CardBaseInfoVarkeNode* info = m_varkeWindow->getVarkeCardInfoNode()) info->build(card);
    m_varkeWindow->open();
  });
  return cell;
}
