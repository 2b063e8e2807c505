/*
 * Lists held cards by pack and trades one copy of a tapped card for experience through the server.
 * A tap on a cell fills the exchange window of its kind, that window's button leads to
 * tryExchange, and OK in the check window sends the request. The answer updates the user, the
 * header and the database, then either one count in place or, when no copy is left, the whole
 * list, which is redrawn as the result message closes. Decks and kind counts read in buildScreen
 * decide which last copies may go, and one message window serves both refusals and results.
 */
#include "Scene/Card/ResolutionCardScene.h"

#include "Core/SystemText.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/DeckData.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/CardApi.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/PackData.h"
#include "GameData/VarkeCardData.h"
#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardBaseInfoVarkeNode.h"
#include "Widget/Card/CardResolutionWindowLayer.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/List/VarkeCardListItemButtonNode.h"

const char* const ResolutionCardScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsResolutionCard.csb";

ResolutionCardScene::~ResolutionCardScene() = default;

void ResolutionCardScene::buildScreen() {
  addCommonScreen(CONTENTS_CSB_FILE_PATH, [this] { openScene(SceneId::CardMenu); });
  m_characterWindow =
      addWindow<CardResolutionWindowLayer>(CardResolutionWindowLayer::CHARA_CSB_FILE_PATH, Z_ORDER_WINDOW);
  m_varkeWindow = addWindow<CardResolutionWindowLayer>(CardResolutionWindowLayer::VARKE_CSB_FILE_PATH, Z_ORDER_WINDOW);
  m_checkWindow = addWindow<CheckWindowLayer>(CheckWindowLayer::CSB_FILE_PATH, Z_ORDER_MESSAGE_WINDOW);
  // The question names no card, so it is set once here; only the callback changes from one
  // exchange to the next.
  if (m_checkWindow) m_checkWindow->setText(SystemText::get("ST_MSG_CHECK_EXP_EXCHANGE"));
  ClientDatabaseManager* database = ClientDatabaseManager::getInstance();
  for (const auto& deck : database->getDeckList()) {
    // getDeck's result is owned by m_decks from here on. The decks are read once per scene, and
    // isDeckInCard answers from these copies.
    if (DeckData* data = database->getDeck(deck.first)) m_decks.emplace_back(data);
  }
  // tryExchange compares these counts with the lower limits. They are read again only when an
  // answer leaves no copy of a card, since a count above zero cannot change the number of kinds.
  m_characterKinds = database->getHoldCharacterCardTypeCount();
  m_varkeKinds = database->getHoldVarkeCardTypeCount();
}

// The packs in the list belong to this method: those that cannot be exchanged are deleted here,
// the others pass to the caller.
std::vector<PackData*> ResolutionCardScene::getPackList() {
  std::vector<PackData*> packs = getHeldPackList();
  std::vector<PackData*> exchangeable;
  for (PackData* pack : packs) {
    if (pack->canDecomposition()) {
      exchangeable.push_back(pack);
    } else {
      delete pack;
    }
  }
  return exchangeable;
}

std::vector<CharacterCardData*> ResolutionCardScene::getCharacterCardList(int packId) {
  return ClientDatabaseManager::getInstance()->getHoldCharacterCardInPack(packId);
}

std::vector<VarkeCardData*> ResolutionCardScene::getVarkeCardList(int packId) {
  return ClientDatabaseManager::getInstance()->getHoldVarkeCardInPack(packId);
}

engine::Node* ResolutionCardScene::createCharacterCardNode(CharacterCardData* card) {
  CharaCardListItemButtonNode* cell = newCharacterCell(card);
  if (!cell) return nullptr;
  cell->showLevel();
  cell->showLockIcon();
  cell->showSkillLevel();
  cell->showCardCount();
  cell->setClickCallback([this, card](BaseButtonNode*) {
    // The info node is filled before the window opens, so the window does not appear with the card
    // tapped before.
    if (m_characterWindow && m_characterWindow->getCharaCardInfoNode()) {
      m_characterWindow->getCharaCardInfoNode()->build(card);
    }
    openExchangeWindow(m_characterWindow, card);
  });
  return cell;
}

engine::Node* ResolutionCardScene::createVarkeCardNode(VarkeCardData* card) {
  VarkeCardListItemButtonNode* cell = newVarkeCell(card);
  if (!cell) return nullptr;
  cell->showLockIcon();
  cell->showCardCount();
  cell->setClickCallback([this, card](BaseButtonNode*) {
    if (m_varkeWindow && m_varkeWindow->getVarkeCardInfoNode()) m_varkeWindow->getVarkeCardInfoNode()->build(card);
    openExchangeWindow(m_varkeWindow, card);
  });
  return cell;
}

void ResolutionCardScene::openExchangeWindow(CardResolutionWindowLayer* window, CardData* card) {
  if (!window) return;
  window->setExp(card->getDecompositionExp());
  // A used-up card leaves the list while this window is still open: it is looked up at each tap.
  const int cardId = card->getCardId();
  const int subspeciesNo = card->getSubspeciesNo();
  const bool varke = card->getType() == CARD_TYPE_VARKE;
  // Only plain values are captured. The window stays open while copies are left, so the button can
  // be tapped again; once the last copy is gone the lookup finds nothing and the tap does nothing.
  window->setResolutionCallback([this, cardId, subspeciesNo, varke] {
    CardData* listed = varke ? static_cast<CardData*>(findVarkeCard(cardId, subspeciesNo))
                             : static_cast<CardData*>(findCharacterCard(cardId, subspeciesNo));
    if (listed) tryExchange(listed);
  });
  window->open();
}

bool ResolutionCardScene::isDeckInCard(const CardData* card) const {
  for (const auto& deck : m_decks) {
    // An index of 0 or more means the deck holds this id with this subspecies; another subspecies
    // of the same id does not count.
    if (deck->getDeckIndex(card->getCardId(), card->getSubspeciesNo()) >= 0) return true;
  }
  return false;
}

// A lock refuses at any count. The deck and kind rules matter only for the last copy, because with
// two or more held the card stays in the collection after one is given. With 20 character kinds a
// last copy is refused, as 20 <= 20; with 21 it may go and leaves 20. For Varke cards 2 kinds
// refuse and 3 allow.
bool ResolutionCardScene::tryExchange(CardData* card) {
  const bool last = card->getHoldCount() == 1;
  const bool character = card->getType() == CARD_TYPE_CHARACTER;
  const int kinds = character ? m_characterKinds : m_varkeKinds;
  const int lowerLimit = character ? CHARACTER_KIND_LOWER_LIMIT : VARKE_KIND_LOWER_LIMIT;
  if (card->isLock()) {
    showMessage(SystemText::get("ST_MSG_EXCHANGE_LOCK_CARD"));
    return false;
  }
  if (last && isDeckInCard(card)) {
    showMessage(SystemText::get("ST_MSG_EXCHANGE_DECK_IN_CARD"));
    return false;
  }
  if (last && kinds <= lowerLimit) {
    showMessage(SystemText::get("ST_MSG_EXCHANGE_LOWER_LIMIT"));
    return false;
  }
  if (!m_checkWindow) return false;
  // Set anew at each try, so OK acts on the card tried last. Any other event sends nothing.
  m_checkWindow->setEventCallback([this, card](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    if (type == OkCancelWindowNode::EVENT_TYPE_OK) callApiExchangeExp(card);
  });
  m_checkWindow->open();
  return true;
}

void ResolutionCardScene::showMessage(const std::string& text) {
  MessageWindowLayer* message = getMessageWindow();
  if (!message) return;
  message->setText(text);
  // The result message may leave a callback that rebuilds the list; clearing it keeps a plain
  // message from doing so on closing.
  message->setClosedCallback(nullptr);
  message->open();
}

void ResolutionCardScene::callApiExchangeExp(const CardData* card) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  CardExchangeExpRequestData request;
  CardExchangeExpRequestCardData entry;
  entry.card_id = card->getCardId();
  entry.subspecies_no = card->getSubspeciesNo();
  entry.count = 1;
  request.cards.push_back(entry);
  // The answer arrives later, when the listed card may have been replaced, so the callback keeps
  // the entry and the type by value instead of the card pointer.
  const CardType type = card->getType();
  CardApi::getInstance()->requestExchangeExp(
      request, getLifeToken().wrap([this, entry, type](const CardExchangeExpResponseData& answer) {
        NetworkIndicator::getInstance()->setVisible(false, this);
        if (answer.code != NetworkClient::CODE_SUCCESS) {
          showMessage(answer.message);
          return;
        }
        // Without the copies left nothing here can be trusted: keep every count as it was.
        if (answer.result.empty()) {
          showMessage(NetworkClient::getInstance()->getErrorCodeMessage(NetworkClient::CODE_UNREADABLE));
          return;
        }
        UserData* user = GameDataManager::getInstance()->getUserData();
        // The answer carries the new total, not the gain, so the old total is read before it is
        // overwritten. With 100 before and 150 in the answer, the result window reports 50.
        const int before = user->getExp();
        user->setExp(answer.exp);
        if (getHeader()) getHeader()->updateValue();
        // The database takes the new state first, because the reload and the kind counts below
        // depend on what it holds.
        ClientDatabaseManager* database = ClientDatabaseManager::getInstance();
        database->updateUserCardState(answer.user_card_state);
        database->updateUserItem(answer.user_item);
        // The request holds a single entry, so the first result is the one for this card.
        const int remaining = answer.result.front().count;
        if (remaining < 1) {
          if (type == CARD_TYPE_VARKE) {
            reloadCardList(DISPLAY_MODE_VARKE);
            m_varkeKinds = database->getHoldVarkeCardTypeCount();
          } else {
            reloadCardList(DISPLAY_MODE_CHARACTER);
            m_characterKinds = database->getHoldCharacterCardTypeCount();
          }
        } else {
          // With copies left the card stays listed, so its count is changed in place and only its
          // own cells are redrawn.
          CardData* listed = type == CARD_TYPE_VARKE
                                 ? static_cast<CardData*>(findVarkeCard(entry.card_id, entry.subspecies_no))
                                 : static_cast<CardData*>(findCharacterCard(entry.card_id, entry.subspecies_no));
          if (listed) {
            listed->setHoldCount(remaining);
            refreshCount(*listed);
          }
        }
        openResultWindow(answer.exp - before, remaining);
      }));
}

// Cells are matched by the address of their card, so this must be given the listed object itself;
// a copy with the same id would match none.
void ResolutionCardScene::refreshCount(const CardData& card) {
  if (getGrid()) {
    for (engine::Node* node : getGrid()->getContentList()) {
      auto* chara = dynamic_cast<CharaCardListItemButtonNode*>(node);
      auto* varke = dynamic_cast<VarkeCardListItemButtonNode*>(node);
      if (chara && chara->getCard() == &card) chara->showCardCount();
      if (varke && varke->getCard() == &card) varke->showCardCount();
    }
  }
  CardResolutionWindowLayer* window = card.getType() == CARD_TYPE_VARKE ? m_varkeWindow : m_characterWindow;
  if (!window) return;
  // Both getters are asked, and the null checks pick whichever info node this window has.
  if (CardBaseInfoCharaNode* info = window->getCharaCardInfoNode()) info->setCount(card.getHoldCount());
  if (CardBaseInfoVarkeNode* info = window->getVarkeCardInfoNode()) info->setCount(card.getHoldCount());
}

// With no copy left, the cells are not rebuilt until the player closes the message. The callback
// then closes the exchange window and rebuilds the cells from the reloaded cards, or, when the
// pack has no cards left to show, reads the packs again.
void ResolutionCardScene::openResultWindow(int gainedExp, int remaining) {
  MessageWindowLayer* message = getMessageWindow();
  if (!message) return;
  message->setText(SystemText::getWithFormat("ST_MSG_RESULT_EXP_EXCHANGE", gainedExp, remaining));
  if (remaining < 1) {
    message->setClosedCallback([this](BaseWindowNode* window) {
      // The mode is read when the message closes, and it picks the window of the kind on show.
      CardResolutionWindowLayer* exchange = getMode() == DISPLAY_MODE_VARKE ? m_varkeWindow : m_characterWindow;
      if (exchange) exchange->close(false);
      if (!getCharacterCards().empty() || !getVarkeCards().empty()) {
        buildCardList();
      } else {
        resetCardList();
      }
      // The message window is shared, so this one-time rebuild removes itself after running.
      static_cast<MessageWindowLayer*>(window)->setClosedCallback(nullptr);
    });
  } else {
    message->setClosedCallback(nullptr);
  }
  message->open();
}

void ResolutionCardScene::resetCardList() { reloadPackList(); }
