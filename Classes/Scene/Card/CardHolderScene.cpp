/*
 * Fills a card list with the character and varke cards held in a pack and sends lock changes to
 * the server. A tap builds the card's details in the window for its kind, and openDetail notes the
 * lock as it stands. When the window closes, the noted lock is compared with the window's, and a
 * difference goes to callLockApi. A successful answer updates the database, then the listed card,
 * then the icons of the matching cells.
 */
#include "Scene/Card/CardHolderScene.h"

#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Network/CardApi.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/VarkeCardData.h"
#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardBaseInfoVarkeNode.h"
#include "Widget/Card/CardHolderWindowLayer.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/List/VarkeCardListItemButtonNode.h"

const char* const CardHolderScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsCardHolder.csb";

void CardHolderScene::buildScreen() {
  addCommonScreen(CONTENTS_CSB_FILE_PATH, [this] { openScene(SceneId::CardMenu); });
  m_characterWindow = addWindow<CardHolderWindowLayer>(CardHolderWindowLayer::CHARA_CSB_FILE_PATH, Z_ORDER_WINDOW);
  m_varkeWindow = addWindow<CardHolderWindowLayer>(CardHolderWindowLayer::VARKE_CSB_FILE_PATH, Z_ORDER_WINDOW);
}

std::vector<CharacterCardData*> CardHolderScene::getCharacterCardList(int packId) {
  return ClientDatabaseManager::getInstance()->getHoldCharacterCardInPack(packId);
}

std::vector<VarkeCardData*> CardHolderScene::getVarkeCardList(int packId) {
  return ClientDatabaseManager::getInstance()->getHoldVarkeCardInPack(packId);
}

engine::Node* CardHolderScene::createCharacterCardNode(CharacterCardData* card) {
  CharaCardListItemButtonNode* cell = newCharacterCell(card);
  if (!cell) return nullptr;
  cell->showLevel();
  cell->showLockIcon();
  cell->showSkillLevel();
  cell->showCardCount();
  cell->setClickCallback([this, card](BaseButtonNode*) {
    // The info node may be missing even when the window exists; the window still opens then, as
    // openDetail checks just the window.
    if (m_characterWindow && m_characterWindow->getCharaCardInfoNode()) {
      m_characterWindow->getCharaCardInfoNode()->build(card);
    }
    openDetail(m_characterWindow, card);
  });
  return cell;
}

engine::Node* CardHolderScene::createVarkeCardNode(VarkeCardData* card) {
  VarkeCardListItemButtonNode* cell = newVarkeCell(card);
  if (!cell) return nullptr;
  cell->showLockIcon();
  cell->showCardCount();
  cell->setClickCallback([this, card](BaseButtonNode*) {
    if (m_varkeWindow && m_varkeWindow->getVarkeCardInfoNode()) m_varkeWindow->getVarkeCardInfoNode()->build(card);
    openDetail(m_varkeWindow, card);
  });
  return cell;
}

// Compares the lock at closing with the lock at opening, so switching it twice sends nothing:
// locked, unlocked, locked again ends as true against true. Switched once, it ends as false
// against true and asks the server to unlock.
void CardHolderScene::openDetail(CardHolderWindowLayer* window, const CardData* card) {
  if (!window) return;
  const bool locked = card->isLock();
  window->setOnLock(locked);
  // Cells of one kind share a window, so the callback is set at each opening; a leftover one would
  // compare against another card. It holds the card by pointer, so the card must outlive the open
  // window.
  window->setClosedCallback([this, window, card, locked](BaseWindowNode*) {
    if (window->isOnLock() != locked) callLockApi(card, window->isOnLock());
  });
  window->open();
}

void CardHolderScene::callLockApi(const CardData* card, bool lock) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  CardLockRequestData request;
  request.card_id = card->getCardId();
  request.subspecies_no = card->getSubspeciesNo();
  request.lock = lock ? 1 : 0;
  // The answer finds the card again by id: the list may have changed meanwhile.
  CardApi::getInstance()->requestLock(request, getLifeToken().wrap([this](const CardLockResponseData& answer) {
    // Comes before the result check so that a refused request also hides the indicator. After a
    // refusal the card keeps its old lock, which the next opening reads again.
    NetworkIndicator::getInstance()->setVisible(false, this);
    if (answer.code != NetworkClient::CODE_SUCCESS) return;
    ClientDatabaseManager::getInstance()->updateUserCardState(answer.user_card_state);
    CardData* card = findCharacterCard(answer.card_id, answer.subspecies_no);
    // The answer does not say which kind of card it is about, so the varke cards are searched when
    // no character card matches.
    if (!card) card = findVarkeCard(answer.card_id, answer.subspecies_no);
    if (card) card->setLock(answer.lock == 1);
    // Follows setLock because showLockIcon is given no state: the card must already hold the new
    // lock.
    refreshLockIcons(answer.card_id, answer.subspecies_no);
  }));
}

// Both ids must match, since subspecies of one card are locked separately. The search goes on
// after a match, so a second cell with the same ids is refreshed too.
void CardHolderScene::refreshLockIcons(int cardId, int subspeciesNo) {
  if (!getGrid()) return;
  for (engine::Node* node : getGrid()->getContentList()) {
    if (auto* chara = dynamic_cast<CharaCardListItemButtonNode*>(node)) {
      if (chara->getCardId() == cardId && chara->getCardsubspeciesNo() == subspeciesNo) chara->showLockIcon();
    } else if (auto* varke = dynamic_cast<VarkeCardListItemButtonNode*>(node)) {
      const VarkeCardData* card = varke->getCard();
      if (card && card->getCardId() == cardId && card->getSubspeciesNo() == subspeciesNo) varke->showLockIcon();
    }
  }
}
