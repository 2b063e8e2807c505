/*
 * Keeps the deck as it was opened beside a clone that takes the edits, and shows the clone on the
 * board as one screen element per slot. Board and picker events reach the listeners bound in
 * registerListeners, which change the clone and the slotCards_ map in step. The decision press
 * first packs the cards and leads on to the order step; pressed again there, it sends the clone to
 * the server. A successful save, or a back press with nothing changed, opens deck selection. In
 * init the background has to exist before deployDeck runs, because the slot elements are built on
 * it.
 */
#include "Scene/Deck/DeckEditScene.h"

#include <string>
#include <vector>

#include "Base/Log.h"
#include "Core/AddScreenElementEvent.h"
#include "Core/DeleteScreenElementEvent.h"
#include "Core/EventManager.h"
#include "Core/GameCSLoader.h"
#include "Core/SceneRouter.h"
#include "Core/SoundManager.h"
#include "Duel/Element/DeckEditBackground.h"
#include "Duel/Element/DeckEditCard.h"
#include "Duel/Event/DeckEdit/ApplyDeckEvent.h"
#include "Duel/Event/DeckEdit/BackEvent.h"
#include "Duel/Event/DeckEdit/ChangeDeckNameEvent.h"
#include "Duel/Event/DeckEdit/ClearDeckEvent.h"
#include "Duel/Event/ClearOrderEvent.h"
#include "Duel/Event/DeckEdit/DecisionEvent.h"
#include "Duel/Event/DeckEdit/OpenDeckEditCardSelectSceneEvent.h"
#include "Duel/Event/DeckEdit/SetCardEvent.h"
#include "Duel/Event/DeckEdit/SwapCardEvent.h"
#include "Duel/Event/DeckEdit/ToggleOrderEvent.h"
#include "Duel/Window/AdjustCardMessage.h"
#include "Duel/Window/DeckEditConfirmWindow.h"
#include "Duel/Window/ErrorMessageWindow.h"
#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TransitionFade.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/DeckData.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/DeckApi.h"
#include "GameData/UserData.h"
#include "Scene/Deck/DeckEditCardSelectScene.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/Tutorial/TutorialManager.h"

const char* const DeckEditScene::ICON_SHEET = "images/parts/icon/SS_ui_icon.plist";
const char* const DeckEditScene::TUTORIAL_DECK_CSB_FILE_PATH = "layer/tutorial/LayerStep5000_Deck.csb";
const char* const DeckEditScene::TUTORIAL_END_CSB_FILE_PATH = "layer/tutorial/LayerStep5000_End.csb";

namespace {

// The bus owns an event once it accepts it. A refused event still belongs to the caller, so it is
// deleted here and callers can pass a fresh one without keeping it.
void queue(IEventData* event) {
  if (!EventManager::getInstance()->queueEvent(event)) delete event;
}

constexpr int kVarkeIndex = DeckData::VARKE_CARD_INDEX;
// The Varke index fails this test, so code guarded by it touches character slots alone.
bool isCharacterSlot(int index) { return index >= 0 && index < DeckData::SLOT_COUNT; }

int tutorialStep() { return GameDataManager::getInstance()->getUserData()->getTutorialStep(); }

}  // namespace

// From the constructor on, the scene owns the deck, so deleting a scene whose init failed deletes
// the deck as well. The returned scene is autoreleased: the caller has to run or retain it.
DeckEditScene* DeckEditScene::create(DeckData* deck) {
  if (!deck) return nullptr;
  auto* scene = new DeckEditScene(deck);
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

// The clone takes the edits, while the deck passed in stays as it was opened, so that backDelegate
// can compare the two.
DeckEditScene::DeckEditScene(DeckData* deck) : referenceDeck_(deck), editedDeck_(deck->clone()) {}

DeckEditScene::~DeckEditScene() {
  // init can fail before the listeners are bound, and then there is nothing to unbind.
  if (listening_) registerListeners(false);
  engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(ICON_SHEET);
}

// Binding and unbinding walk one table, so a listener added to it is also removed in the
// destructor. An event type missing here never reaches its delegate method.
void DeckEditScene::registerListeners(bool add) {
  using Listener = void (DeckEditScene::*)(IEventData*);
  struct Entry {
    // The table holds the address of the type id and reads the value at each call, so it does not
    // depend on when the id itself was initialised.
    const unsigned long* type;
    Listener listener;
  };
  static const Entry kListeners[] = {
      {&AddScreenElementEvent::sk_EventType, &DeckEditScene::onAddScreenElement},
      {&DeleteScreenElementEvent::sk_EventType, &DeckEditScene::onDeleteScreenElement},
      {&BackEvent::sk_EventType, &DeckEditScene::backDelegate},
      {&ChangeDeckNameEvent::sk_EventType, &DeckEditScene::changeDeckNameDelegate},
      {&OpenDeckEditCardSelectSceneEvent::sk_EventType, &DeckEditScene::openDeckEditCardSelectSceneDelegate},
      {&SetCardEvent::sk_EventType, &DeckEditScene::setCardDelegate},
      {&ClearDeckEvent::sk_EventType, &DeckEditScene::clearDeckDelegate},
      {&ApplyDeckEvent::sk_EventType, &DeckEditScene::applyDeckDelegate},
      {&SwapCardEvent::sk_EventType, &DeckEditScene::swapCardDelegate},
      {&ToggleOrderEvent::sk_EventType, &DeckEditScene::toggleOrderDelegate},
      {&ClearOrderEvent::sk_EventType, &DeckEditScene::clearOrderDelegate},
      {&DecisionEvent::sk_EventType, &DeckEditScene::decisionDelegate},
  };
  EventManager* bus = EventManager::getInstance();
  for (const Entry& entry : kListeners) {
    // The delegate is built anew from the same object and method for the removal, which is how the
    // bus finds the one that was added.
    const EventListenerDelegate delegate(this, entry.listener);
    if (add) {
      bus->addListener(*entry.type, delegate);
    } else {
      bus->removeListener(*entry.type, delegate);
    }
  }
  listening_ = add;
}

bool DeckEditScene::init() {
  if (!BaseScene::init()) return false;
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(ICON_SHEET);
  registerListeners(true);
  background_ = new DeckEditBackground();
  // The background goes in ahead of the slot elements, which take it as a constructor argument in
  // deployDeck.
  addScreenElement(background_);
  deployDeck(editedDeck_.get());
  TutorialManager::getInstance()->open(
      TutorialManager::TUTORIAL_ID_DECK_EDIT, this, life_.wrap([this](bool) {
        // The first mask opens from the tutorial's callback, and only for a player who is at step
        // 5000.
        if (tutorialStep() == TUTORIAL_STEP_DECK) createTutorialMask1();
      }),
      Z_ORDER_HELP);
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

void DeckEditScene::onAddScreenElement(IEventData* event) { addScreenElementDelegate(event); }
void DeckEditScene::onDeleteScreenElement(IEventData* event) { deleteScreenElementDelegate(event); }

// Returns null for an index with no element. It uses find because operator[] would leave a null
// entry in the map, and the loops over slotCards_ use their values unchecked.
DeckEditCard* DeckEditScene::getSlotCard(int index) const {
  auto it = slotCards_.find(index);
  return it == slotCards_.end() ? nullptr : it->second;
}

// Writes over the map entry without deleting what was there, so a caller has to take the old
// element away first, as setCardDelegate and removeAllSlotCards do.
void DeckEditScene::addSlotCard(int index, DeckEditCard* card) {
  slotCards_[index] = card;
  addScreenElement(card);
}

// Each element leaves the screen-element list before it is deleted, so the list never holds a
// pointer to a dead element. The map is emptied last, because the loop still reads from it.
void DeckEditScene::removeAllSlotCards() {
  for (auto& slot : slotCards_) {
    removeScreenElement(slot.second);
    delete slot.second;
  }
  slotCards_.clear();
}

// Expects no slot elements on the board: init calls it on a new scene, and applyDeckDelegate
// clears the old ones first. An empty slot gets an element too, built with a null card.
void DeckEditScene::deployDeck(DeckData* deck) {
  if (!deck) return;
  if (background_) background_->setDeckName(deck->getDeckName());
  updateHeaderInfo(deck);
  for (int slot = 0; slot < DeckData::SLOT_COUNT; ++slot) {
    addSlotCard(slot, new DeckEditCard(background_, slot, deck->getCharacter(slot), deck->getOrder(slot)));
  }
  // The Varke card has no place in the play order, so it carries INVALID_ORDER, and its map key
  // lies outside the range of character slots.
  addSlotCard(kVarkeIndex, new DeckEditCard(background_, kVarkeIndex, deck->getVarkeCard(), DeckEditCard::INVALID_ORDER));
}

void DeckEditScene::updateHeaderInfo(DeckData* deck) {
  if (background_) background_->updateHeaderInfo(deck);
}

// The picker calls this through its return callback, and a picker that could not be made leads
// here as well. Until it runs, pickerOpen_ keeps further slot taps from opening anything.
void DeckEditScene::clearProgress() {
  pickerOpen_ = false;
  if (background_) background_->clearProgress();
}

void DeckEditScene::changeState(DeckEditState state) {
  state_ = state;
  // The adjust message calls changeState as its delegate, so this is where the decision press
  // comes back to life after the cards have moved.
  adjusting_ = false;
  if (background_) {
    background_->setDeckEditState(state);
    if (state == DECK_EDIT_STATE_EDIT) background_->setDeckName(editedDeck_->getDeckName());
    // The order step starts with saving off while a card still lacks its order.
    // toggleOrderDelegate turns it on once the last order is set.
    if (state == DECK_EDIT_STATE_ORDER && !editedDeck_->isFillOrder()) background_->enableSave(false);
  }
  for (auto& slot : slotCards_) slot.second->setDeckEditState(state);
}

void DeckEditScene::leaveToDeckSelect() { SceneRouter::open(SceneId::DeckSelect); }

// Back from the order step returns to editing and keeps the edits. Back from editing leaves at
// once when the clone equals the deck as opened; otherwise it asks through a confirm window first.
void DeckEditScene::backDelegate(IEventData*) {
  if (state_ == DECK_EDIT_STATE_ORDER) {
    changeState(DECK_EDIT_STATE_EDIT);
  } else if (state_ == DECK_EDIT_STATE_EDIT) {
    if (referenceDeck_->equals(editedDeck_.get())) {
      leaveToDeckSelect();
    } else {
      queue(new AddScreenElementEvent(new DeckEditConfirmWindow()));
    }
  }
}

void DeckEditScene::changeDeckNameDelegate(IEventData* event) {
  const std::string& name = static_cast<ChangeDeckNameEvent*>(event)->getDeckName();
  editedDeck_->setDeckName(name);
  if (background_) background_->setDeckName(name);
}

void DeckEditScene::openDeckEditCardSelectSceneDelegate(IEventData* event) {
  // Two taps before the fade would push two pickers, and the second would return onto the first.
  if (pickerOpen_) return;
  const int index = static_cast<OpenDeckEditCardSelectSceneEvent*>(event)->getIndex();
  DeckEditCardSelectScene* picker = DeckEditCardSelectScene::create(editedDeck_.get(), index);
  if (!picker) {
    clearProgress();
    return;
  }
  // Set only after the picker exists, so a failed creation does not block the next tap.
  pickerOpen_ = true;
  picker->setReturnCallback(MakeDelegate(this, &DeckEditScene::clearProgress));
  engine::Director::getInstance()->pushScene(engine::TransitionFade::create(PICKER_FADE_DURATION, picker));
}

// Fills, replaces or empties one slot; a null card empties it. The deck is changed first, and the
// new element is then built from what the deck holds.
void DeckEditScene::setCardDelegate(IEventData* event) {
  auto* set = static_cast<SetCardEvent*>(event);
  const int index = set->getIndex();
  CardData* card = set->getCardData();
  auto* chara = dynamic_cast<CharacterCardData*>(card);
  auto* varke = dynamic_cast<VarkeCardData*>(card);
  // The slot decides which card type it takes: the Varke index accepts null or a Varke card, a
  // character slot accepts null or a character card. A character card sent to the Varke index, or
  // an index outside both, is logged and dropped before anything changes.
  const bool fits = index == kVarkeIndex ? (!card || varke) : (isCharacterSlot(index) && (!card || chara));
  if (!fits) {
    engine::log("DeckEditScene: no slot %d for that card", index);
    return;
  }
  // The old card leaves the deck, the screen list and the map before the new one comes in, since
  // addSlotCard would otherwise overwrite the last pointer to the element.
  if (DeckEditCard* old = getSlotCard(index)) {
    if (index == kVarkeIndex) {
      editedDeck_->clearVarkeCard();
    } else {
      editedDeck_->clearCharacter(index);
    }
    removeScreenElement(old);
    delete old;
    slotCards_.erase(index);
  }
  // With a null card both casts are null, so neither line runs and the slot stays empty.
  if (varke) editedDeck_->setVarkeCard(varke);
  if (chara) editedDeck_->setCharacter(index, chara);
  // The slot shows the deck's own copy: the event's card goes with the event.
  CardData* placed = index == kVarkeIndex ? static_cast<CardData*>(editedDeck_->getVarkeCard())
                                          : static_cast<CardData*>(editedDeck_->getCharacter(index));
  const int order = index == kVarkeIndex ? DeckEditCard::INVALID_ORDER : editedDeck_->getOrder(index);
  auto* slot = new DeckEditCard(background_, index, placed, order);
  addSlotCard(index, slot);
  // A card placed while the board sets orders shows its order mark.
  if (state_ != DECK_EDIT_STATE_EDIT) slot->setDeckEditState(state_);
  updateHeaderInfo(editedDeck_.get());
}

void DeckEditScene::clearDeckDelegate(IEventData*) {
  // The old elements were built from the deck's cards, so they go before clearCardList empties the
  // deck. The new ones are built with null cards and need nothing from it.
  removeAllSlotCards();
  for (int slot = 0; slot < DeckData::SLOT_COUNT; ++slot) {
    addSlotCard(slot, new DeckEditCard(background_, slot, nullptr, DeckEditCard::INVALID_ORDER));
  }
  addSlotCard(kVarkeIndex, new DeckEditCard(background_, kVarkeIndex, nullptr, DeckEditCard::INVALID_ORDER));
  editedDeck_->clearCardList();
  updateHeaderInfo(editedDeck_.get());
}

void DeckEditScene::applyDeckDelegate(IEventData* event) {
  DeckData* deck = static_cast<ApplyDeckEvent*>(event)->getDeck();
  if (!deck) return;
  removeAllSlotCards();
  // The event keeps its deck and the scene takes a clone. referenceDeck_ is left alone, so back
  // still compares with the deck as it was opened, not with the one applied here.
  editedDeck_.reset(deck->clone());
  deployDeck(editedDeck_.get());
}

// Swaps the cards in the deck, the index each element knows and the map entries, so the three
// agree afterwards. An index outside the character slots, or the same index twice, changes
// nothing.
void DeckEditScene::swapCard(int a, int b) {
  if (!isCharacterSlot(a) || !isCharacterSlot(b) || a == b) return;
  editedDeck_->swapCharacter(a, b);
  DeckEditCard* first = getSlotCard(a);
  DeckEditCard* second = getSlotCard(b);
  if (first) first->setIndex(b);
  if (second) second->setIndex(a);
  slotCards_[a] = second;
  slotCards_[b] = first;
  // A missing element must not remain as a null entry, because changeState and clearOrderDelegate
  // call through the map's values unchecked. With an element at 0 and none at 4, entry 4 gets the
  // element and entry 0 is erased.
  if (!second) slotCards_.erase(a);
  if (!first) slotCards_.erase(b);
}

void DeckEditScene::swapCardDelegate(IEventData* event) {
  auto* swap = static_cast<SwapCardEvent*>(event);
  swapCard(swap->getIndex1(), swap->getIndex2());
  // The sound belongs to the player's own swap. It is played here and not in swapCard, so the
  // swaps made by adjustCard stay silent.
  SoundManager::getInstance()->playSe("se_302");
}

// Gives the tapped card the next play order, or takes away the one it has. The Varke slot and
// empty slots are ignored.
void DeckEditScene::toggleOrderDelegate(IEventData* event) {
  const int index = static_cast<ToggleOrderEvent*>(event)->getIndex();
  DeckEditCard* card = getSlotCard(index);
  if (!isCharacterSlot(index) || !card || !editedDeck_->getCharacter(index)) return;
  // Zero and below count as no order; clearOrderDelegate writes -1 for that.
  if (editedDeck_->getOrder(index) <= 0) {
    const int order = editedDeck_->getNextOrder();
    editedDeck_->setOrder(index, order);
    card->setOrder(order);
    SoundManager::getInstance()->playSe("se_001");
  } else {
    editedDeck_->clearOrder(index);
    card->clearOrder();
    SoundManager::getInstance()->playSe("se_002");
  }
  // Checked after both branches: setting the last missing order turns saving on, and taking one
  // away turns it off again.
  if (background_) background_->enableSave(editedDeck_->isFillOrder());
}

void DeckEditScene::clearOrderDelegate(IEventData*) {
  for (int slot = 0; slot < DeckData::SLOT_COUNT; ++slot) editedDeck_->setOrder(slot, -1);
  for (auto& slot : slotCards_) {
    // The Varke element never had an order, so it is left out.
    if (slot.first != kVarkeIndex) slot.second->clearOrder();
  }
  if (background_) background_->enableSave(false);
}

void DeckEditScene::decisionDelegate(IEventData*) {
  if (state_ == DECK_EDIT_STATE_EDIT) {
    // A second press while the cards slide would add a second message and change state twice.
    if (adjusting_) return;
    adjusting_ = true;
    // The cards are moved before the message is built, so the slot map it receives already has the
    // new places. The message also gets changeState as its delegate.
    adjustCard();
    queue(new AddScreenElementEvent(new AdjustCardMessage(slotCards_, MakeDelegate(this, &DeckEditScene::changeState))));
  } else if (state_ == DECK_EDIT_STATE_ORDER) {
    saveDeck(editedDeck_.get());
  }
}

// Packs the cards towards row 0, centres a lone outer column and then settles the orders. A slot
// number is row * 3 + column, so column 1 consists of slots 1, 4 and 7.
void DeckEditScene::adjustCard() {
  DeckData* deck = editedDeck_.get();
  const auto filled = [deck](int slot) { return deck->getCharacter(slot) != nullptr; };
  for (int c = 0; c < DeckData::COLUMN_COUNT; ++c) {
    // Row 2 needs no pass of its own, as nothing lies beyond it. With cards in 4 and 7, r = 0
    // swaps 1 with 4, then r = 1 finds 4 empty and swaps it with 7, which leaves the cards in 1
    // and 4.
    for (int r = 0; r <= 1; ++r) {
      if (filled(r * 3 + c)) continue;
      for (int row = r + 1; row <= 2; ++row) {
        if (!filled(row * 3 + c)) continue;
        swapCard(r * 3 + c, row * 3 + c);
        break;
      }
    }
  }
  // Only a lone outer column moves to the middle: with both outer columns filled the board stays.
  if (!filled(1) && filled(0) != filled(2)) {
    // After the packing, row 0 alone tells whether a column holds a card. The whole column moves:
    // cards in 0 and 3 end in 1 and 4, and the swap of the empty slots 6 and 7 moves no card.
    if (filled(0)) {
      swapCard(0, 1);
      swapCard(3, 4);
      swapCard(6, 7);
    } else if (filled(2)) {
      swapCard(2, 1);
      swapCard(5, 4);
      swapCard(8, 7);
    }
  }
  // The orders are settled once the cards have their final places, and then copied to the
  // elements, which do not read them from the deck themselves.
  deck->adjustOrder();
  for (int slot = 0; slot < DeckData::SLOT_COUNT; ++slot) {
    if (DeckEditCard* card = getSlotCard(slot)) card->setOrder(deck->getOrder(slot));
  }
}

void DeckEditScene::saveDeck(DeckData* deck) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  if (background_) {
    // Both buttons are off while the request runs, so the deck can be neither cleared nor sent a
    // second time before the answer.
    background_->enableClear(false);
    background_->enableSave(false);
  }
  DeckSaveRequestData request = deck->serializeForSaveDeck();
  DeckApi::getInstance()->requestSave(request, life_.wrap([this](const DeckSaveResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    const int code = static_cast<int>(answer.code);
    if (code == NetworkClient::CODE_SUCCESS) {
      const std::string& deckId = answer.user_deck.deck_id;
      std::vector<UserDeckCardRecord> kept;
      // The rows are filtered by the saved deck's id, so rows of another deck in the answer are
      // not written under this one.
      for (const UserDeckCardRecord& card : answer.user_deck_card) {
        if (card.deck_id == deckId) kept.push_back(card);
      }
      // The server has already accepted the deck at this point, so a failed local write is logged
      // and the scene still leaves.
      if (!ClientDatabaseManager::getInstance()->updateDeck(deckId, answer.user_deck, kept)) {
        engine::log("DeckEditScene: deck %s saved but not kept locally", deckId.c_str());
      }
      leaveToDeckSelect();
      return;
    }
    // These three codes keep the player in the editor: the buttons come back and the deck can be
    // changed or sent again. Any other error opens a window that carries returnToTitle as its
    // delegate.
    if (code == -503 || code == -504 || code == -509) {
      if (background_) {
        background_->enableClear(true);
        background_->enableSave(true);
        background_->clearProgress();
      }
      queue(new AddScreenElementEvent(new ErrorMessageWindow(answer.message)));
      return;
    }
    queue(new AddScreenElementEvent(new ErrorMessageWindow("ST_ERROR_FAILED_TO_SAVE_DECK", code, answer.message,
                                                           MakeDelegate(this, &DeckEditScene::returnToTitle))));
  }));
}

void DeckEditScene::returnToTitle() { SceneRouter::open(SceneId::Title); }

void DeckEditScene::removeTutorialMasks() {
  if (mask1_) mask1_->removeFromParent();
  if (mask2_) mask2_->removeFromParent();
  // The pointers also tell the button callbacks which mask is showing, so they must be null once
  // the masks are gone.
  mask1_ = nullptr;
  mask2_ = nullptr;
}

// The steps remove the mask whose button is being clicked. Running them from an action with no
// delay lets the click callback finish before its button goes away.
void DeckEditScene::scheduleOnce(void (DeckEditScene::*step)()) {
  runAction(engine::Sequence::create(engine::DelayTime::create(0),
                                     engine::CallFunc::create([this, step] { (this->*step)(); })));
}

namespace {

// A null mask, a missing child or a child that is not a button leaves nothing bound, so a changed
// layout costs the button its action but does not crash.
void bindMaskButton(engine::Node* mask, const char* name, std::function<void()> onClick) {
  auto* button = mask ? dynamic_cast<BaseButtonNode*>(mask->getChildByName(name)) : nullptr;
  if (button) button->setClickCallback([onClick](BaseButtonNode*) { onClick(); });
}

}  // namespace

void DeckEditScene::createTutorialMask1() {
  removeTutorialMasks();
  mask1_ = GameCSLoader::createNode(TUTORIAL_DECK_CSB_FILE_PATH);
  if (!mask1_) return;
  addChild(mask1_, Z_ORDER_TUTORIAL_MASK);
  bindMaskButton(mask1_, "NextButton", [this] {
    // Acts only while the first mask is the one showing. After the switch a late tap finds mask1_
    // null and schedules nothing.
    if (mask1_ && !mask2_) scheduleOnce(&DeckEditScene::createTutorialMask2);
  });
}

void DeckEditScene::createTutorialMask2() {
  removeTutorialMasks();
  mask2_ = GameCSLoader::createNode(TUTORIAL_END_CSB_FILE_PATH);
  if (!mask2_) return;
  addChild(mask2_, Z_ORDER_TUTORIAL_MASK);
  bindMaskButton(mask2_, "PrevButton", [this] {
    if (!mask1_ && mask2_) scheduleOnce(&DeckEditScene::createTutorialMask1);
  });
  bindMaskButton(mask2_, "NextButton", [this] {
    if (!mask1_ && mask2_) scheduleOnce(&DeckEditScene::finishTutorial);
  });
}

void DeckEditScene::finishTutorial() {
  removeTutorialMasks();
  UserData* user = GameDataManager::getInstance()->getUserData();
  // The step moves on only from 5000, so a player at any other step keeps it.
  if (user->getTutorialStep() == TUTORIAL_STEP_DECK) user->setTutorialStep(TUTORIAL_STEP_FINISHED);
}
