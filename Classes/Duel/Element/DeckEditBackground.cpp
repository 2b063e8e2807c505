/*
 * Builds the deck board's frame from layout files and turns button presses and trash box touches
 * into queued events. The constructor hangs background, header and footer on one root node, then
 * setDeckEditState adds the contents layout of the state and binds its buttons. Select and Save
 * share the progress flag, which blocks both until clearProgress is called. The trash mark has two
 * writers: processInput here, for touches that begin on it, and DeckEditCard, for a card dragged
 * over it.
 */
#include "Duel/Element/DeckEditBackground.h"

#include "Core/AddScreenElementEvent.h"
#include "Core/EventManager.h"
#include "Core/GameCSLoader.h"
#include "Core/InputInfo.h"
#include "Duel/Event/DeckEdit/BackEvent.h"
#include "Duel/Event/ClearOrderEvent.h"
#include "Duel/Event/DeckEdit/DecisionEvent.h"
#include "Duel/Event/DeckEdit/OpenDeckEditCardSelectSceneEvent.h"
#include "Duel/Window/ClearDeckConfirmWindow.h"
#include "Duel/Window/DeckEditRenameWindow.h"
#include "Engine/Node.h"
#include "GameData/DeckData.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Layer/FooterLayer.h"
#include "Widget/Layer/HeaderLayer.h"

const char* const DeckEditBackground::BG_CSB_FILE_PATH = "layer/bg/LayerBgConstructDeck.csb";
const char* const DeckEditBackground::HEADER_CSB_FILE_PATH = "layer/header/LayerHeaderConstructDeck.csb";
const char* const DeckEditBackground::FOOTER_CSB_FILE_PATH = "layer/footer/LayerFooterConstructDeck.csb";
const char* const DeckEditBackground::EDIT_CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsConstructDeck.csb";
const char* const DeckEditBackground::ORDER_CONTENTS_CSB_FILE_PATH =
    "layer/contents/LayerContentsConstructDeckReorder.csb";

namespace {

// Ownership passes with the call: a refused event is deleted here, so callers must not use the
// pointer afterwards.
void queue(IEventData* event) {
  if (!EventManager::getInstance()->queueEvent(event)) delete event;
}

// The card picker's index for the whole deck.
constexpr int kWholeDeckIndex = -1;

}  // namespace

// The root node has to exist before anything is added. The state is set last, so the contents are
// added after the background, header and footer. A layout that fails to load leaves its pointer
// null, which the other methods check for.
DeckEditBackground::DeckEditBackground() {
  node_.reset(engine::Node::create());
  if (engine::Node* bg = GameCSLoader::createNode(BG_CSB_FILE_PATH)) {
    node_->addChild(bg);
    bgSerial_ = dynamic_cast<BaseSerialNode*>(bg->getChildByName("BgSerial"));
    trashSerial_ = dynamic_cast<BaseSerialNode*>(bg->getChildByName("TrashSerial"));
  }
  header_ = GameCSLoader::createNode<HeaderLayer*>(HEADER_CSB_FILE_PATH);
  if (header_) node_->addChild(header_);
  footer_ = GameCSLoader::createNode<FooterLayer*>(FOOTER_CSB_FILE_PATH);
  if (footer_) node_->addChild(footer_);
  setTrashState(TRASH_BOX_STATE_NORMAL);
  setDeckEditState(DECK_EDIT_STATE_EDIT);
}

DeckEditBackground::~DeckEditBackground() = default;

void DeckEditBackground::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (node_->getParent()) node_->getParent()->reorderChild(node_.get(), zOrder);
}

// Replaces the whole contents layout even when the state is unchanged. The state's value is also
// the number the background mark shows: 0 for edit, 1 for order.
void DeckEditBackground::setDeckEditState(DeckEditState state) {
  state_ = state;
  if (bgSerial_) bgSerial_->setNumber(state);
  // The name lives in the edit contents: carry it over so the state change keeps it.
  const std::string name = getDeckName();
  if (contents_) contents_->removeFromParent();
  contents_ = nullptr;
  const bool edit = state == DECK_EDIT_STATE_EDIT;
  contents_ = GameCSLoader::createNode(edit ? EDIT_CONTENTS_CSB_FILE_PATH : ORDER_CONTENTS_CSB_FILE_PATH);
  if (contents_) node_->addChild(contents_);
  if (edit) {
    bindButton("DeckNameSettingButton", &DeckEditBackground::onDeckName);
    bindButton("SelectButton", &DeckEditBackground::onSelect);
    bindButton("ReorderButton", &DeckEditBackground::onReorder);
    setDeckName(name);
  } else {
    bindButton("ClearButton", &DeckEditBackground::onClear);
    bindButton("SaveButton", &DeckEditBackground::onSave);
  }
  bindButton("BackButton", &DeckEditBackground::onBack);
  if (trashSerial_) trashSerial_->setVisible(edit);
  // A touch held on the box when it goes away must not open the question later.
  trashTouch_ = false;
}

// Does nothing when the layout has no button of that name. The callback keeps a bare this, so the
// button must not be clicked once this object is gone.
void DeckEditBackground::bindButton(const char* name, void (DeckEditBackground::*onClick)()) {
  if (BaseButtonNode* button = getContentsButton(name)) {
    button->setClickCallback([this, onClick](BaseButtonNode*) { (this->*onClick)(); });
  }
}

BaseButtonNode* DeckEditBackground::getContentsButton(const char* name) const {
  return contents_ ? dynamic_cast<BaseButtonNode*>(contents_->getChildByName(name)) : nullptr;
}

void DeckEditBackground::onDeckName() { openDeckNameEditWindow(getDeckName()); }

// The flag makes a double press queue one event; it also holds back Save until clearProgress.
void DeckEditBackground::onSelect() {
  if (progress_) return;
  progress_ = true;
  queue(new OpenDeckEditCardSelectSceneEvent(kWholeDeckIndex));
}

void DeckEditBackground::onReorder() { queue(new DecisionEvent()); }

void DeckEditBackground::onClear() { queue(new ClearOrderEvent()); }

void DeckEditBackground::onSave() {
  if (progress_) return;
  progress_ = true;
  queue(new DecisionEvent());
}

void DeckEditBackground::onBack() { queue(new BackEvent()); }

// A null deck leaves the figures last shown in place.
void DeckEditBackground::updateHeaderInfo(const DeckData* deck) {
  if (!header_ || !deck) return;
  header_->setCharacterCardCount(deck->getCharacterCount());
  header_->setVarkeCardCount(deck->getVarkeCardCount());
  header_->setTotalCost(deck->getTotalCost());
  header_->setRegulationMark(deck->isUniqueTitle());
}

namespace {

// Walks DeckNameSettingButton, Button, NameText and gives null as soon as one is absent;
// setDeckName then does nothing and getDeckName returns an empty string.
engine::ui::Text* nameTextOf(engine::Node* contents) {
  if (!contents) return nullptr;
  engine::Node* button = contents->getChildByName("DeckNameSettingButton");
  engine::Node* inner = button ? button->getChildByName("Button") : nullptr;
  return inner ? dynamic_cast<engine::ui::Text*>(inner->getChildByName("NameText")) : nullptr;
}

}  // namespace

void DeckEditBackground::setDeckName(const std::string& name) {
  if (engine::ui::Text* text = nameTextOf(contents_)) text->setString(name);
}

std::string DeckEditBackground::getDeckName() const {
  const engine::ui::Text* text = nameTextOf(contents_);
  return text ? text->getString() : std::string();
}

void DeckEditBackground::openDeckNameEditWindow(const std::string& name) {
  queue(new AddScreenElementEvent(new DeckEditRenameWindow(name)));
}

void DeckEditBackground::openClearDeckConfirm() { queue(new AddScreenElementEvent(new ClearDeckConfirmWindow())); }

// The box is centred on the mark sideways but sits 48 lower, and its edges count as inside. With
// the mark at (500, 400) it spans x 435 to 565 and y 192 to 512.
bool DeckEditBackground::isInTrashBox(const engine::Vec2& p) const {
  if (!trashSerial_) return false;
  const engine::Vec2 at = trashSerial_->getPosition();
  const float left = at.x - TRASH_BOX_WIDTH / 2;
  const float bottom = at.y - TRASH_BOX_HEIGHT / 2 - 48;
  return left <= p.x && p.x <= left + TRASH_BOX_WIDTH && bottom <= p.y && p.y <= bottom + TRASH_BOX_HEIGHT;
}

bool DeckEditBackground::isTrashVisible() const { return trashSerial_ && trashSerial_->isVisible(); }

void DeckEditBackground::setTrashState(TrashBoxState state) {
  trashState_ = state;
  if (trashSerial_) trashSerial_->setNumber(state);
}

// Call this after setDeckEditState: a state change loads new buttons, and what was set on the old
// ones is lost.
void DeckEditBackground::enableClear(bool enable) {
  if (BaseButtonNode* button = getContentsButton("ClearButton")) button->setEnabled(enable);
}

void DeckEditBackground::enableSave(bool enable) {
  if (BaseButtonNode* button = getContentsButton("SaveButton")) button->setEnabled(enable);
}

// Only a touch that begins in the box arms it. Leaving the box disarms it for good, so sliding
// back in before the lift does not open the question.
bool DeckEditBackground::processInput(InputInfo* input) {
  if (!input || !isTrashVisible()) return false;
  const engine::Vec2& p = input->getPosition();
  if (input->isTouchBegin() && isInTrashBox(p)) {
    trashTouch_ = true;
    setTrashState(TRASH_BOX_STATE_HIGHLIGHT);
  }
  if (!trashTouch_) return false;
  if (!isInTrashBox(p)) {
    trashTouch_ = false;
    setTrashState(TRASH_BOX_STATE_NORMAL);
    return false;
  }
  if (input->isTouchEnd()) {
    trashTouch_ = false;
    openClearDeckConfirm();
    setTrashState(TRASH_BOX_STATE_NORMAL);
    return true;
  }
  return true;
}
