/*
 * Shows the cards of a pack whether or not the player holds them, and lets a character card be
 * chosen as favourite. A tap on a viewable card opens the window for its kind; for characters,
 * closing it compares the favourite switch with its state at opening. A change goes to the server,
 * and the answer is written to the user data, from which resetFavoriteIcon redraws the character
 * cells. Varke cards have details but no favourite.
 */
#include "Scene/Card/CollectionScene.h"

#include "Core/GameCSLoader.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/Network/UserApi.h"
#include "GameData/VarkeCardData.h"
#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardBaseInfoVarkeNode.h"
#include "Widget/Card/CardCollectionWindowLayer.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/List/VarkeCardListItemButtonNode.h"

const char* const CollectionScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsCollection.csb";
const char* const CollectionScene::CHARA_WINDOW_CSB_FILE_PATH = "layer/window/LayerWindowCardCollectionChara.csb";
const char* const CollectionScene::VARKE_WINDOW_CSB_FILE_PATH = "layer/window/LayerWindowCardCollectionVaarke.csb";

void CollectionScene::buildScreen() {
  addCommonScreen(CONTENTS_CSB_FILE_PATH, [this] { openScene(SceneId::CardMenu); });
  m_characterWindow = addWindow<CardCollectionWindowLayer>(CHARA_WINDOW_CSB_FILE_PATH, Z_ORDER_WINDOW);
  m_varkeWindow = addWindow<CardCollectionWindowLayer>(VARKE_WINDOW_CSB_FILE_PATH, Z_ORDER_WINDOW);
}

std::vector<PackData*> CollectionScene::getPackList() { return ClientDatabaseManager::getInstance()->getPackList(); }

std::vector<CharacterCardData*> CollectionScene::getCharacterCardList(int packId) {
  return ClientDatabaseManager::getInstance()->getAllCharacterCardInPack(packId);
}

std::vector<VarkeCardData*> CollectionScene::getVarkeCardList(int packId) {
  return ClientDatabaseManager::getInstance()->getAllVarkeCardInPack(packId);
}

// The bare cell comes straight from the layout and is given no card here, which is why
// resetFavoriteIcon has to check getCard before it touches a cell.
engine::Node* CollectionScene::createCharacterCardNode(CharacterCardData* card) {
  // A card never owned is the bare cell: no picture, no tap.
  if (!card->isView()) return GameCSLoader::createNode<CharaCardListItemButtonNode*>(CHARA_CELL_CSB_FILE_PATH);
  CharaCardListItemButtonNode* cell = newCharacterCell(card);
  if (!cell) return nullptr;
  const UserData* user = GameDataManager::getInstance()->getUserData();
  // The favourite's ids are set first because showFavoriteIcon takes no arguments and relies on
  // what the cell was given.
  cell->setFavoriteCardInfo(user->getFavoriteCardId(), user->getFavoriteSubspeciesNo());
  cell->showFavoriteIcon();
  cell->setClickCallback([this, card](BaseButtonNode* button) {
    if (!m_characterWindow) return;
    if (CardBaseInfoCharaNode* info = m_characterWindow->getCharaCardInfoNode()) info->build(card);
    // Read from the cell at the tap, not when the cell is made, because resetFavoriteIcon may have
    // moved the favourite since. The cast holds because this callback is attached to a character
    // cell.
    const bool favourite = static_cast<CharaCardListItemButtonNode*>(button)->isFavoriteCard();
    m_characterWindow->setOnFavorite(favourite);
    // Copied out so that the closing callback needs the two numbers and not the card itself.
    const int cardId = card->getCardId();
    const int subspeciesNo = card->getSubspeciesNo();
    // Opened off and closed on, the switch makes this card the favourite; opened on and closed
    // off, it clears the favourite. Closed as it was opened, it sends nothing. The callback is
    // replaced at each tap because all character cells share the window.
    m_characterWindow->setClosedCallback([this, favourite, cardId, subspeciesNo](BaseWindowNode*) {
      const bool on = m_characterWindow->isOnFavorite();
      if (on == favourite) return;
      if (on) {
        callSetFavoriteCardApi(cardId, subspeciesNo);
      } else {
        callSetFavoriteCardApi(-1, 0);
      }
    });
    m_characterWindow->open();
  });
  return cell;
}

engine::Node* CollectionScene::createVarkeCardNode(VarkeCardData* card) {
  if (!card->isView()) return GameCSLoader::createNode<VarkeCardListItemButtonNode*>(VARKE_CELL_CSB_FILE_PATH);
  VarkeCardListItemButtonNode* cell = newVarkeCell(card);
  if (!cell) return nullptr;
  cell->setClickCallback([this, card](BaseButtonNode*) {
    if (!m_varkeWindow) return;
    if (CardBaseInfoVarkeNode* info = m_varkeWindow->getVarkeCardInfoNode()) info->build(card);
    m_varkeWindow->open();
  });
  return cell;
}

// The local favourite stays as it is until the server agrees, so a failed request leaves both the
// user data and the icons unchanged.
void CollectionScene::callSetFavoriteCardApi(int cardId, int subspeciesNo) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  UserSetFavoriteCardRequestData request;
  request.favorite_card_id = cardId;
  request.favorite_subspecies_no = subspeciesNo;
  UserApi::getInstance()->requestSetFavoriteCard(
      request, getLifeToken().wrap([this](const UserSetFavoriteCardResponseData& answer) {
        NetworkIndicator::getInstance()->setVisible(false, this);
        if (answer.code != NetworkClient::CODE_SUCCESS) return;
        UserData* user = GameDataManager::getInstance()->getUserData();
        // Both ids are taken from the answer, not from the request, and must be stored before
        // resetFavoriteIcon reads them back from the user data.
        user->setFavoriteCardId(answer.favorite_card_id);
        user->setFavoriteSubspeciesNo(answer.favorite_subspecies_no);
        resetFavoriteIcon();
      }));
}

// Goes over all character cells because a change can touch two of them: when the favourite moves
// from one card to another, the old cell must lose its icon and the new one gain it.
void CollectionScene::resetFavoriteIcon() {
  if (!getGrid()) return;
  const UserData* user = GameDataManager::getInstance()->getUserData();
  for (engine::Node* node : getGrid()->getContentList()) {
    // The cast yields null for varke cells, so in varke mode the loop changes nothing.
    auto* cell = dynamic_cast<CharaCardListItemButtonNode*>(node);
    if (!cell || !cell->getCard()) continue;
    cell->setFavoriteCardInfo(user->getFavoriteCardId(), user->getFavoriteSubspeciesNo());
    cell->showFavoriteIcon();
  }
}
