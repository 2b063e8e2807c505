/*
 * Raises the maximum level, level and skill level of held character cards. A tap on a cell fills
 * and opens the grow window, whose buttons ask for confirmation before one of the four requests is
 * sent. An accepted answer goes into the database first; onGrown then reads the card anew, refills
 * the window, swaps the card in the list and shows the result. Growth replaces card objects, so
 * cells and buttons carry the card id and subspecies number and look the card up when needed.
 */
#include "Scene/Card/GrowCardScene.h"

#include <algorithm>

#include "Core/SystemText.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/ExpData.h"
#include "GameData/GameDataManager.h"
#include "GameData/ItemData.h"
#include "GameData/Network/CardApi.h"
#include "GameData/Network/NetworkClient.h"
#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardGrowWindowLayer.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/ScrollViewNode.h"

const char* const GrowCardScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsGrowCard.csb";
const char* const GrowCardScene::MAX_LEVEL_UP_CSB_FILE_PATH = "layer/window/LayerWindowMessageMaxLevelUp.csb";
const char* const GrowCardScene::LEVEL_UP_CSB_FILE_PATH = "layer/window/LayerWindowMessageLevelUp.csb";
const char* const GrowCardScene::SKILL_LEVEL_UP_CSB_FILE_PATH = "layer/window/LayerWindowMessageSkillLevelUp.csb";

namespace {

// An item names its rarity as decimal text, so a rarity whose number is 3 matches the value "3"
// but not "03". The first match wins, and null means there is none. The list still owns the
// result, which is valid until that list is replaced.
const ItemData* firstOfRarity(const std::vector<std::unique_ptr<ItemData>>& items, Rarity rarity) {
  const std::string value = std::to_string(static_cast<int>(rarity));
  for (const auto& item : items) {
    if (item->getValue() == value) return item.get();
  }
  return nullptr;
}

// This and the next two functions share one signature, so that a Grown can carry whichever text
// fits its request and onGrown can call it without knowing the kind of growth.
std::string maxLevelText(const CharacterCardData& card) {
  return SystemText::getWithFormat("ST_MSG_RESULT_MAX_LVUP", card.getCurrentMaxLevel());
}

std::string levelText(const CharacterCardData& card) {
  return SystemText::getWithFormat("ST_MSG_RESULT_LVUP", card.getCurrentLevel());
}

std::string skillLevelText(const CharacterCardData& card) {
  return SystemText::getWithFormat("ST_MSG_RESULT_SKILL_LVUP", card.getCurrentSkillLevel());
}

}  // namespace

// Defined where ItemData is a complete type, which the unique_ptr elements of the item lists need
// in order to delete their items.
GrowCardScene::~GrowCardScene() = default;

// Takes over the raw pointers: the returned list deletes the items, so nothing else may own them.
// Assigning a new list to a member frees the items it held before.
GrowCardScene::Items GrowCardScene::readItems(std::vector<ItemData*> items) {
  Items owned;
  for (ItemData* item : items) owned.emplace_back(item);
  return owned;
}

void GrowCardScene::buildScreen() {
  addCommonScreen(CONTENTS_CSB_FILE_PATH, [this] { openScene(SceneId::CardMenu); });
  m_growWindow = addWindow<CardGrowWindowLayer>(CardGrowWindowLayer::CSB_FILE_PATH, Z_ORDER_WINDOW);
  m_checkWindow = addWindow<CheckWindowLayer>(CheckWindowLayer::CSB_FILE_PATH, Z_ORDER_MESSAGE_WINDOW);
  m_maxLevelUpWindow = addWindow<MessageWindowLayer>(MAX_LEVEL_UP_CSB_FILE_PATH, Z_ORDER_MESSAGE_WINDOW);
  m_levelUpWindow = addWindow<MessageWindowLayer>(LEVEL_UP_CSB_FILE_PATH, Z_ORDER_MESSAGE_WINDOW);
  m_skillLevelUpWindow = addWindow<MessageWindowLayer>(SKILL_LEVEL_UP_CSB_FILE_PATH, Z_ORDER_MESSAGE_WINDOW);
  ClientDatabaseManager* database = ClientDatabaseManager::getInstance();
  // The first two lists describe the items even when the player has none, so the window can still
  // show them; the held lists supply the counts. The held lists are copies from this moment and
  // have to be read again after items are spent.
  m_maxLevelUpItems = readItems(database->getItemByType(ITEM_TYPE_1));
  m_skillLevelUpItems = readItems(database->getItemByType(ITEM_TYPE_2));
  m_heldMaxLevelUpItems = readItems(database->getHoldItemByType(ITEM_TYPE_1));
  m_heldSkillLevelUpItems = readItems(database->getHoldItemByType(ITEM_TYPE_2));
}

std::vector<CharacterCardData*> GrowCardScene::getCharacterCardList(int packId) {
  return ClientDatabaseManager::getInstance()->getHoldCharacterCardInPack(packId);
}

engine::Node* GrowCardScene::createCharacterCardNode(CharacterCardData* card) {
  CharaCardListItemButtonNode* cell = newCharacterCell(card);
  if (!cell) return nullptr;
  cell->showLevel();
  cell->showSkillLevel();
  cell->showCardCount();
  // The card behind a cell is replaced after each growth: the tap finds it by id.
  const int cardId = card->getCardId();
  const int subspeciesNo = card->getSubspeciesNo();
  cell->setClickCallback([this, cardId, subspeciesNo](BaseButtonNode*) { openGrowWindow(cardId, subspeciesNo); });
  return cell;
}

const ItemData* GrowCardScene::getMaxLevelUpItemData(Rarity rarity) const {
  return firstOfRarity(m_maxLevelUpItems, rarity);
}

// No held item of this rarity counts as 0, while getMaxLevelUpItemData can still find its
// description in the full list.
int GrowCardScene::getMaxLevelUpItemNum(Rarity rarity) const {
  const ItemData* held = firstOfRarity(m_heldMaxLevelUpItems, rarity);
  return held ? held->getCount() : 0;
}

// Rarity plays no part in skill items: the first one in the list serves for all cards, and null
// means the list is empty.
const ItemData* GrowCardScene::getSkillLevelUpItemData() const {
  return m_skillLevelUpItems.empty() ? nullptr : m_skillLevelUpItems.front().get();
}

int GrowCardScene::getSkillLevelUpItemNum() const {
  return m_heldSkillLevelUpItems.empty() ? 0 : m_heldSkillLevelUpItems.front()->getCount();
}

// The table stores running totals, so the price of one level is the difference between two rows:
// with totals of 300 at level 4 and 450 at level 5, going from 4 to 5 needs 150. A card at its
// current maximum level needs 0, without a look at the table.
int GrowCardScene::getLevelUpNeed(const CharacterCardData& card) {
  if (card.getCurrentLevel() >= card.getCurrentMaxLevel()) return 0;
  ClientDatabaseManager* database = ClientDatabaseManager::getInstance();
  // The rows are handed over by the database and freed here on return.
  const std::unique_ptr<ExpData> now(database->getExp(card.getExpId(), card.getCurrentLevel()));
  const std::unique_ptr<ExpData> next(database->getExp(card.getExpId(), card.getCurrentLevel() + 1));
  // The top of the experience table: there is no next level to buy.
  if (!now || !next) return 0;
  // Clamped so that a table whose totals fall from one level to the next gives 0 and not a
  // negative need.
  return std::max(0, next->getTotalExp() - now->getTotalExp());
}

// Runs before the window opens and again after each growth, so the counts and buttons follow the
// card's new state. It takes the card by reference because the fresh card may not be in the list
// yet.
void GrowCardScene::fillGrowWindow(const CharacterCardData& card) {
  if (!m_growWindow) return;
  if (CardBaseInfoCharaNode* info = m_growWindow->getCharaCardInfoNode()) info->build(&card);
  const Rarity rarity = card.getConvertRarity();
  m_growWindow->setItemDataMaxLevelUp(getMaxLevelUpItemData(rarity));
  // The setter takes a reference, so a missing item has to be skipped here; the setter for the
  // maximum level item takes a pointer and is passed null instead.
  if (const ItemData* skillItem = getSkillLevelUpItemData()) m_growWindow->setItemDataSkillLevelUp(*skillItem);
  m_growWindow->setMaxUpNum(card.getHoldCount());
  m_growWindow->setMaxUpUseItemNum(getMaxLevelUpItemNum(rarity));
  m_growWindow->setSkillLevelUpUseItemNum(getSkillLevelUpItemNum());
  const int exp = GameDataManager::getInstance()->getUserData()->getExp();
  m_growWindow->setLevelUpNum(exp);
  const int need = getLevelUpNeed(card);
  m_growWindow->setExp(need);
  // With a need of 150, 100 experience switches the button off, while exactly 150 leaves it
  // usable.
  if (need > 0 && exp < need) m_growWindow->setEnabledLevelUp(false);
  // The current maximum level can itself be raised, but not past this upper bound.
  if (card.getCurrentMaxLevel() >= card.getMaxMaxLevel()) m_growWindow->setEnabledMaxUp(false);
  if (!card.hasSkill() || card.isMaxSkillLevel()) m_growWindow->setEnabledSkillLevel(false);
}

// Does nothing when the card is no longer listed. The window is filled and its buttons bound
// before it opens, since it still holds the values and callbacks of the card shown before.
void GrowCardScene::openGrowWindow(int cardId, int subspeciesNo) {
  const CharacterCardData* card = findCharacterCard(cardId, subspeciesNo);
  if (!m_growWindow || !card) return;
  fillGrowWindow(*card);
  // Each button asks first; the card is looked up again when the player agrees.
  const auto bind = [this, cardId, subspeciesNo](const char* question, void (GrowCardScene::*call)(
                                                                          const CharacterCardData*)) {
    // Runs in two stages: the button calls this lambda, which asks, and the OK runs the inner one,
    // which finds the card and calls the chosen member function. The question is captured as a
    // bare pointer, which works because the callers pass string literals; a temporary string would
    // be gone by then.
    return [this, cardId, subspeciesNo, question, call] {
      ask(question, [this, cardId, subspeciesNo, call] {
        if (const CharacterCardData* target = findCharacterCard(cardId, subspeciesNo)) (this->*call)(target);
      });
    };
  };
  m_growWindow->setMaxUpCallback(bind("ST_MSG_CHECK_MAX_LEVEL_UP", &GrowCardScene::callApiUpMaxLevelByUnify));
  m_growWindow->setMaxUpUseItemCallback(
      bind("ST_MSG_CHECK_MAX_LEVEL_UP_USE_ITEM", &GrowCardScene::callApiUpMaxLevelByItem));
  m_growWindow->setLevelUpCallback(bind("ST_MSG_CHECK_LVUP", &GrowCardScene::callApiLevelUp));
  m_growWindow->setSkillLevelUpUseItemCallback(
      bind("ST_MSG_CHECK_SKILL_LVUP", &GrowCardScene::callApiUpSkillLevelByItem));
  m_growWindow->open();
}

// One check window serves all four questions, so text and callback are both replaced each time;
// otherwise an OK could run the request of an earlier question. Any event other than OK sends
// nothing.
void GrowCardScene::ask(const char* question, std::function<void()> request) {
  if (!m_checkWindow) return;
  m_checkWindow->setText(SystemText::get(question));
  m_checkWindow->setEventCallback([request](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    if (type == OkCancelWindowNode::EVENT_TYPE_OK) request();
  });
  m_checkWindow->open();
}

// First step of all four answers. It hides the indicator whatever the result, and on failure shows
// the server's message and returns false, so the caller stops before it touches the database.
bool GrowCardScene::accepted(const BaseResponseData& answer) {
  NetworkIndicator::getInstance()->setVisible(false, this);
  if (answer.code == NetworkClient::CODE_SUCCESS) return true;
  if (MessageWindowLayer* message = getMessageWindow()) {
    message->setText(answer.message);
    // Clears whatever an earlier user of this message window left to run on closing.
    message->setClosedCallback(nullptr);
    message->open();
  }
  return false;
}

void GrowCardScene::callApiUpMaxLevelByUnify(const CharacterCardData* card) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  CardUpMaxLevelByUnifyRequestData request;
  request.card_id = card->getCardId();
  request.subspecies_no = card->getSubspeciesNo();
  CardApi::getInstance()->requestUpMaxLevelByUnify(
      request, getLifeToken().wrap([this](const CardUpMaxLevelByUnifyResponseData& answer) {
        if (!accepted(answer)) return;
        ClientDatabaseManager* database = ClientDatabaseManager::getInstance();
        // The database has to be up to date before onGrown, which reads the card back from it.
        // Unlike the other three, this answer also carries the card state, and the refilled window
        // shows the card's hold count.
        database->updateUserCardGrowth(answer.user_card_growth);
        database->updateUserCardState(answer.user_card_state);
        database->updateUserItem(answer.user_item);
        onGrown({answer.card_id, answer.subspecies_no, m_maxLevelUpWindow, maxLevelText});
      }));
}

void GrowCardScene::callApiUpMaxLevelByItem(const CharacterCardData* card) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  CardUpMaxLevelByItemRequestData request;
  request.card_id = card->getCardId();
  request.subspecies_no = card->getSubspeciesNo();
  CardApi::getInstance()->requestUpMaxLevelByItem(
      request, getLifeToken().wrap([this](const CardUpMaxLevelByItemResponseData& answer) {
        if (!accepted(answer)) return;
        ClientDatabaseManager* database = ClientDatabaseManager::getInstance();
        database->updateUserCardGrowth(answer.user_card_growth);
        database->updateUserItem(answer.user_item);
        // Read again after updateUserItem and before onGrown, because fillGrowWindow takes the
        // count from this list. If 3 items were held and the answer leaves 2, the window would
        // otherwise still show 3.
        m_heldMaxLevelUpItems = readItems(database->getHoldItemByType(ITEM_TYPE_1));
        onGrown({answer.card_id, answer.subspecies_no, m_maxLevelUpWindow, maxLevelText});
      }));
}

void GrowCardScene::callApiLevelUp(const CharacterCardData* card) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  CardLevelUpRequestData request;
  request.card_id = card->getCardId();
  request.subspecies_no = card->getSubspeciesNo();
  CardApi::getInstance()->requestLevelUp(request, getLifeToken().wrap([this](const CardLevelUpResponseData& answer) {
    if (!accepted(answer)) return;
    ClientDatabaseManager* database = ClientDatabaseManager::getInstance();
    database->updateUserCardGrowth(answer.user_card_growth);
    database->updateUserItem(answer.user_item);
    // Set before onGrown, since fillGrowWindow compares the player's experience with the next
    // level's need to decide on the button. The old value could leave a level on offer that can no
    // longer be paid for.
    GameDataManager::getInstance()->getUserData()->setExp(answer.exp);
    if (getHeader()) getHeader()->updateValue();
    onGrown({answer.card_id, answer.subspecies_no, m_levelUpWindow, levelText});
  }));
}

void GrowCardScene::callApiUpSkillLevelByItem(const CharacterCardData* card) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  CardUpSkillLevelByItemRequestData request;
  request.card_id = card->getCardId();
  request.subspecies_no = card->getSubspeciesNo();
  CardApi::getInstance()->requestUpSkillLevelByItem(
      request, getLifeToken().wrap([this](const CardUpSkillLevelByItemResponseData& answer) {
        if (!accepted(answer)) return;
        ClientDatabaseManager* database = ClientDatabaseManager::getInstance();
        database->updateUserCardGrowth(answer.user_card_growth);
        database->updateUserItem(answer.user_item);
        // The skill items have their own held list, which needs the same new reading before the
        // window is refilled.
        m_heldSkillLevelUpItems = readItems(database->getHoldItemByType(ITEM_TYPE_2));
        onGrown({answer.card_id, answer.subspecies_no, m_skillLevelUpWindow, skillLevelText});
      }));
}

// Common end of the four growth requests. The card read here is a new object holding the grown
// values, and updateCharacterCardData settles who owns it. If the card is not found, neither the
// list nor the window changes and no result is shown.
void GrowCardScene::onGrown(const Grown& grown) {
  CharacterCardData* card = ClientDatabaseManager::getInstance()->getHoldCharacterCard(grown.cardId, grown.subspeciesNo);
  if (!card) return;
  // The text is made, and the window filled, while the card is certain to exist:
  // updateCharacterCardData deletes it when it is not listed. For the same reason the later steps
  // use the ids in grown and not the card.
  const std::string text = grown.resultText(*card);
  fillGrowWindow(*card);
  updateCharacterCardData(card);
  updateOtherSubspeciesNoListButton(grown.cardId, grown.subspeciesNo);
  if (grown.result) {
    grown.result->setText(text);
    grown.result->open();
  }
}

// Points the cells showing this card at the new object. Cells of another kind, another card id or
// another subspecies are passed over.
void GrowCardScene::rebindCells(const CharacterCardData& card) {
  if (!getGrid()) return;
  for (engine::Node* node : getGrid()->getContentList()) {
    auto* cell = dynamic_cast<CharaCardListItemButtonNode*>(node);
    if (!cell || cell->getCardId() != card.getCardId() || cell->getCardsubspeciesNo() != card.getSubspeciesNo()) {
      continue;
    }
    // Bound first, because the three calls after it take no card and must show the new one's
    // values.
    cell->bind(&card);
    cell->showLevel();
    cell->showSkillLevel();
    cell->showCardCount();
  }
}

// Takes ownership of the card: either the list keeps it in place of the old one or it is deleted
// here. Callers must not use the pointer afterwards.
void GrowCardScene::updateCharacterCardData(CharacterCardData* card) {
  // Cells leave the old card before it goes.
  rebindCells(*card);
  // Not listed, no cell shows it either: nothing keeps it.
  if (!replaceCharacterCard(card)) delete card;
}

// Reads the other listed subspecies from the database again. If subspecies 0, 1 and 2 of a card
// are listed and 1 has grown, 0 and 2 are refreshed here, as onGrown has already dealt with 1.
void GrowCardScene::updateOtherSubspeciesNoListButton(int cardId, int subspeciesNo) {
  // Numbers are collected first because updateCharacterCardData replaces entries of the very list
  // this loop walks, and the cards it points to may go with them.
  std::vector<int> others;
  for (const CharacterCardData* listed : getCharacterCards()) {
    if (listed->getCardId() == cardId && listed->getSubspeciesNo() != subspeciesNo) {
      others.push_back(listed->getSubspeciesNo());
    }
  }
  // Growth belongs to the card id: every subspecies shares it.
  for (int other : others) {
    // A subspecies the database no longer returns as held is skipped, and its cell keeps the card
    // it has.
    if (CharacterCardData* fresh = ClientDatabaseManager::getInstance()->getHoldCharacterCard(cardId, other)) {
      updateCharacterCardData(fresh);
    }
  }
}
