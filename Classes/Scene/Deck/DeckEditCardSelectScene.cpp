/*
 * Lets the player choose cards for a deck and reports the choice to the editor through events. The
 * index passed to create decides the mode: one character slot, the varke slot, or multi-select. In
 * the single modes a tap queues a SetCardEvent and leaves at once; in multi-select, taps change a
 * working copy of the deck, and only the complete button sends it, as an ApplyDeckEvent. All ways
 * out share m_returned, so the scene reports and leaves once.
 */
#include "Scene/Deck/DeckEditCardSelectScene.h"

#include <map>

#include "Core/EventManager.h"
#include "Core/GameCSLoader.h"
#include "Duel/Event/DeckEdit/ApplyDeckEvent.h"
#include "Duel/Event/DeckEdit/SetCardEvent.h"
#include "Engine/Director.h"
#include "Engine/TransitionFade.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/DeckData.h"
#include "GameData/PackData.h"
#include "GameData/VarkeCardData.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/List/VarkeCardListItemButtonNode.h"

const char* const DeckEditCardSelectScene::HEADER_CSB_FILE_PATH = "layer/header/LayerHeaderConstructDeck.csb";
const char* const DeckEditCardSelectScene::FOOTER_CSB_FILE_PATH = "layer/footer/LayerFooterConstructDeck.csb";
const char* const DeckEditCardSelectScene::SINGLE_CONTENTS_CSB_FILE_PATH =
    "layer/contents/LayerContentsConstructDeckCardList.csb";
const char* const DeckEditCardSelectScene::MULTI_CONTENTS_CSB_FILE_PATH =
    "layer/contents/LayerContentsConstructDeckCardListMulti.csb";
const char* const DeckEditCardSelectScene::CHARA_CELL_CSB_FILE_PATH = "node/button/NodeButtonListItemCharaCard.csb";
const char* const DeckEditCardSelectScene::VARKE_CELL_CSB_FILE_PATH = "node/button/NodeButtonListItemVarkeCard.csb";

namespace {

// The caller gives the event away: if the manager refuses it, it is deleted here.
void queue(IEventData* event) {
  if (!EventManager::getInstance()->queueEvent(event)) delete event;
}

}  // namespace

// The null check must come first, because the constructor clones the deck. A scene whose init
// fails is deleted here and null is returned.
DeckEditCardSelectScene* DeckEditCardSelectScene::create(DeckData* deck, int index) {
  if (!deck) return nullptr;
  auto* scene = new DeckEditCardSelectScene(deck, index);
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

// The editor's deck is only read, for choosing the first pack; every change goes to the clone.
DeckEditCardSelectScene::DeckEditCardSelectScene(DeckData* deck, int index)
    : BaseCardListScene(CARD_LIST_DECK_EDIT), m_editorDeck(deck), m_workingDeck(deck->clone()), m_index(index) {
  // The slot's own card counts as out of the deck, so it may be chosen again.
  if (m_index == VARKE_INDEX) {
    m_workingDeck->clearVarkeCard();
  } else if (m_index != MULTI_SELECT_INDEX) {
    m_workingDeck->clearCharacter(m_index);
  }
}

DeckEditCardSelectScene::~DeckEditCardSelectScene() = default;

// Multi-select lists characters as well, so it never picks a varke card.
BaseCardListScene::DisplayMode DeckEditCardSelectScene::getMode() {
  return m_index == VARKE_INDEX ? DISPLAY_MODE_VARKE : DISPLAY_MODE_CHARACTER;
}

void DeckEditCardSelectScene::buildScreen() {
  addHeaderLayer(HEADER_CSB_FILE_PATH);
  updateHeaderInfo(m_workingDeck.get());
  addFooterLayer(FOOTER_CSB_FILE_PATH, false);
  addGridLayer();
  addContentsLayer(isMultiSelect() ? MULTI_CONTENTS_CSB_FILE_PATH : SINGLE_CONTENTS_CSB_FILE_PATH);
  if (isMultiSelect()) {
    if (BaseButtonNode* complete = getContentsButton("CompleteButton")) {
      complete->setClickCallback([this](BaseButtonNode*) { onComplete(); });
    }
  } else if (BaseButtonNode* remove = getContentsButton("RemoveButton")) {
    remove->setClickCallback([this](BaseButtonNode*) { onRemove(); });
  }
  if (BaseButtonNode* back = getContentsButton("BackButton")) {
    back->setClickCallback([this](BaseButtonNode*) { returnDeckEditScene(); });
  }
}

void DeckEditCardSelectScene::updateHeaderInfo(const DeckData* deck) {
  HeaderLayer* header = getHeader();
  if (!header || !deck) return;
  header->setCharacterCardCount(deck->getCharacterCount());
  header->setVarkeCardCount(deck->getVarkeCardCount());
  header->setTotalCost(deck->getTotalCost());
  header->setRegulationMark(deck->isUniqueTitle());
}

// The packs from the database are owned by the receiver: those without held cards are deleted
// here, the rest pass to the caller.
std::vector<PackData*> DeckEditCardSelectScene::getPackList() {
  std::vector<PackData*> held;
  for (PackData* pack : ClientDatabaseManager::getInstance()->getPackList()) {
    if (pack->getHoldCardCount() > 0) {
      held.push_back(pack);
    } else {
      delete pack;
    }
  }
  return held;
}

// A filled slot opens on its own card's pack, or on the first pack if that one is not listed. An
// empty slot and multi-select open on the pack with the most cards in the deck. This reads the
// editor's deck because the working copy has already lost the slot's card.
int DeckEditCardSelectScene::getInitialPackId(std::vector<PackData*>& packs) {
  if (packs.empty()) return -1;
  const int first = packs.front()->getPackId();
  const auto listed = [&packs](int packId) {
    for (const PackData* pack : packs) {
      if (pack->getPackId() == packId) return true;
    }
    return false;
  };
  // Cards without a pack are counted under -1.
  const auto packOf = [](const CardData* card) { return card && card->getPackData() ? card->getPackData()->getPackId() : -1; };
  if (!isMultiSelect()) {
    const CardData* inSlot = m_index == VARKE_INDEX ? static_cast<const CardData*>(m_editorDeck->getVarkeCard())
                                                    : static_cast<const CardData*>(m_editorDeck->getCharacter(m_index));
    if (inSlot) return listed(packOf(inSlot)) ? packOf(inSlot) : first;
  }
  std::map<int, int> counts;
  for (int slot = 0; slot < DeckData::SLOT_COUNT; ++slot) {
    if (const CardData* card = m_editorDeck->getCharacter(slot)) ++counts[packOf(card)];
  }
  if (const CardData* varke = m_editorDeck->getVarkeCard()) ++counts[packOf(varke)];
  int best = first;
  int bestCount = counts[first];
  for (const PackData* pack : packs) {
    const int count = counts[pack->getPackId()];
    // The strict comparison keeps the earlier pack on a tie: counts of 2, 2, 3 choose the third
    // pack, while 2, 2, 1 stay with the first.
    if (count > bestCount) {
      best = pack->getPackId();
      bestCount = count;
    }
  }
  return best;
}

std::vector<CharacterCardData*> DeckEditCardSelectScene::getCharacterCardList(int packId) {
  return ClientDatabaseManager::getInstance()->getHoldCharacterCardInPack(packId);
}

std::vector<VarkeCardData*> DeckEditCardSelectScene::getVarkeCardList(int packId) {
  return ClientDatabaseManager::getInstance()->getHoldVarkeCardInPack(packId);
}

engine::Node* DeckEditCardSelectScene::createCharacterCardNode(CharacterCardData* card) {
  auto* row = GameCSLoader::createNode<CharaCardListItemButtonNode*>(CHARA_CELL_CSB_FILE_PATH);
  if (!row) return nullptr;
  row->bind(card);
  row->showLevel();
  row->showLockIcon();
  row->showSkillLevel();
  row->showCost();
  // The first lookup asks for this very subspecies, the second for the card in any subspecies. If
  // the deck holds card 10 as subspecies 1, the row for subspecies 2 gets exact = -1 but any >= 0:
  // it turns dark and shows no icon.
  const int exact = m_workingDeck->getDeckIndex(card->getCardId(), card->getSubspeciesNo());
  const int any = m_workingDeck->getDeckIndex(card->getCardId());
  if (exact >= 0) row->showInDeckIcon(exact);
  row->setDark(any >= 0);
  // In the single mode a card already in the deck gets no click callback, so it can't be placed
  // twice; its long tap still opens the zoom window.
  if (isMultiSelect()) {
    row->setClickCallback([this, row, card](BaseButtonNode*) { toggleCard(row, card); });
  } else if (any < 0) {
    row->setClickCallback([this, card](BaseButtonNode*) { selectCard(card); });
  }
  row->setLongTapCallback([this, card](BaseButtonNode*) { openZoomCharacterCardWindow(card); });
  return row;
}

engine::Node* DeckEditCardSelectScene::createVarkeCardNode(VarkeCardData* card) {
  auto* row = GameCSLoader::createNode<VarkeCardListItemButtonNode*>(VARKE_CELL_CSB_FILE_PATH);
  if (!row) return nullptr;
  row->bind(card);
  row->showLockIcon();
  row->showCost();
  row->setClickCallback([this, card](BaseButtonNode*) { selectCard(card); });
  row->setLongTapCallback([this, card](BaseButtonNode*) { openZoomVarkeCardWindow(card); });
  return row;
}

void DeckEditCardSelectScene::selectCard(const CardData* card) {
  if (m_returned || !card) return;
  // The event gets its own copy, so it does not depend on the list's card. It is queued before
  // leaving, and the guard above stops a second tap from queueing another while the fade runs.
  queue(new SetCardEvent(m_index, card->clone()));
  returnDeckEditScene();
}

void DeckEditCardSelectScene::onRemove() {
  if (m_returned) return;
  // A null card tells the receiver to empty the slot.
  queue(new SetCardEvent(m_index, nullptr));
  returnDeckEditScene();
}

void DeckEditCardSelectScene::onComplete() {
  if (m_returned) return;
  queue(new ApplyDeckEvent(m_workingDeck->clone()));
  returnDeckEditScene();
}

// A tap on a card in the deck takes it out. Otherwise it goes into an empty slot for its range,
// unless another subspecies of it is already in the deck or no such slot is left; then the deck
// stays as it was.
void DeckEditCardSelectScene::toggleCard(CharaCardListItemButtonNode* row, const CharacterCardData* card) {
  if (m_returned || !card) return;
  const int exact = m_workingDeck->getDeckIndex(card->getCardId(), card->getSubspeciesNo());
  if (exact >= 0) {
    m_workingDeck->clearCharacter(exact);
    row->hideInDeckIcon();
  } else if (m_workingDeck->getDeckIndex(card->getCardId()) < 0) {
    const int slot = m_workingDeck->getEmptyIndex(card->getRange());
    if (slot >= 0) {
      m_workingDeck->setCharacter(slot, card);
      row->showInDeckIcon(slot);
    }
  }
  // One tap affects the other subspecies' rows too, so the whole grid is refreshed, not just the
  // tapped row.
  updateSubspecies();
  updateHeaderInfo(m_workingDeck.get());
}

void DeckEditCardSelectScene::updateSubspecies() {
  if (!getGrid()) return;
  for (engine::Node* cell : getGrid()->getContentList()) {
    // Cells of another type, or rows with no card bound, are skipped.
    auto* row = dynamic_cast<CharaCardListItemButtonNode*>(cell);
    if (row && row->getCard()) row->setDark(m_workingDeck->getDeckIndex(row->getCard()->getCardId()) >= 0);
  }
}

void DeckEditCardSelectScene::doReplaceScene() {
  disableListTouch();
  // Leaving for another screen (the empty list's way to the card menu) takes the editor below
  // along: off the stack it goes with its listeners, instead of waiting under a scene that never
  // comes back to it.
  if (m_returned) return;
  // Set before the callback runs, so a call back into this scene's exits finds it already leaving.
  m_returned = true;
  callReturnCallback();
  engine::Director* director = engine::Director::getInstance();
  // Pops only while more than one scene is stacked, so the last scene is never taken off.
  if (director->getSceneStackSize() > 1) director->popScene();
}

void DeckEditCardSelectScene::callReturnCallback() {
  if (!m_returnCallback) return;
  // The delegate is copied and the member cleared before the call, so it runs at most once even if
  // it leads back here.
  FastDelegate0<void> callback = m_returnCallback;
  m_returnCallback = FastDelegate0<void>();
  callback();
}

// The callback runs before the pop begins, while this scene is still on the stack.
void DeckEditCardSelectScene::returnDeckEditScene() {
  if (m_returned) return;
  m_returned = true;
  callReturnCallback();
  engine::Director::getInstance()->popSceneWithTransition<engine::TransitionFade>(RETURN_FADE_DURATION);
}
