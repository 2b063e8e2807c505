/*
 * Shows one deck slot and reads touches on it as tap, hold or drag. processInput and update share
 * two fields: touchStart_ tells whether a touch is recorded, and touchTime_ counts a hold from 0
 * or is negative once the touch has become a drag. processInput follows the touch and queues
 * events for taps and drops; update opens the detail after a long hold, drives the trash mark and
 * moves a released card back to its slot. The deck is not changed here: after a swap the card
 * glides to wherever setIndex points it.
 */
#include "Duel/Element/DeckEditCard.h"

#include <cmath>

#include "Core/AddScreenElementEvent.h"
#include "Core/EventManager.h"
#include "Core/GameCSLoader.h"
#include "Core/InputInfo.h"
#include "Core/SoundManager.h"
#include "Duel/Element/DeckEditBackground.h"
#include "Duel/Event/DeckEdit/OpenDeckEditCardSelectSceneEvent.h"
#include "Duel/Event/DeckEdit/SetCardEvent.h"
#include "Duel/Event/DeckEdit/SwapCardEvent.h"
#include "Duel/Event/DeckEdit/ToggleOrderEvent.h"
#include "Duel/Window/CardDetailWindow.h"
#include "Engine/Color.h"
#include "Engine/Label.h"
#include "Engine/Node.h"
#include "Engine/Sprite.h"
#include "GameData/CharacterCardData.h"
#include "GameData/VarkeCardData.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Card/CardUtil.h"

const char* const DeckEditCard::EMPTY_VARKE_CSB_FILE_PATH = "node/serial/NodeSerialSelectVarkeCardIcon.csb";
const char* const DeckEditCard::EMPTY_CHARA_CSB_FILE_PATH = "node/serial/NodeSerialSelectCharaCardIcon.csb";

namespace {

void queue(IEventData* event) {
  if (!EventManager::getInstance()->queueEvent(event)) delete event;
}

// Lower left corners of the slots, 164 apart across and 248 down. Cards of 160 by 224 leave gaps
// of 4 and 24, and a point in a gap belongs to no slot.
constexpr float kColumnX[] = {4, 168, 332};
constexpr float kRowY[] = {662, 414, 166};

}  // namespace

DeckEditCard::DeckEditCard(DeckEditBackground* background, int index, CardData* card, int order)
    : background_(background), index_(index), card_(card) {
  engine::Node* node = nullptr;
  if (card_) {
    engine::Sprite* picture = CardUtil::createCardImage(card_, CardData::RESOURCE_TYPE_CARD);
    if (!picture) {
      // Without even the blank card a plain card of the slot's size stands in.
      picture = engine::Sprite::create();
      picture->setFillColor(engine::Color4B(168, 132, 76, 255));
    }
    picture->setContentSize(getCardSize(index_));
    node = picture;
  } else {
    auto* serial = GameCSLoader::createNode<BaseSerialNode*>(isVarke() ? EMPTY_VARKE_CSB_FILE_PATH
                                                                        : EMPTY_CHARA_CSB_FILE_PATH);
    if (serial) serial->setNumber(0);
    node = serial;
  }
  // A missing picture or layout still leaves a slot of the right size to touch.
  if (!node) node = engine::Node::create();
  // addMark adds to node_, so this has to come before the marks below. With the anchor at the
  // lower left corner, the node's position compares directly with getFixedPosition.
  node_.reset(node);
  node->setAnchorPoint(engine::Vec2(0, 0));
  node->setPosition(getFixedPosition(index_));
  node->setLocalZOrder(BASE_Z_ORDER);
  node->setName(nodeNameOf(index_));
  if (card_) {
    if (isVarke()) {
      addMark(CardUtil::createRarityIconForVarke(card_->getRarity()), 13);
      addMark(CardUtil::createCostIconForVarke(card_->getCost()), 15);
    } else if (auto* chara = dynamic_cast<CharacterCardData*>(card_)) {
      addMark(CardUtil::createLevelIcon(chara->getCurrentLevel()), 10);
      addMark(CardUtil::createLinkIcon(chara->getLink(), chara->getColor()), 11);
      addMark(CardUtil::createRangeIcon(chara->getRange()), 12);
      addMark(CardUtil::createRarityIcon(chara->getRarity()), 13);
      if (chara->hasSkill()) addMark(CardUtil::createSkillLevelIcon(chara->getCurrentSkillLevel()), 14);
      addMark(CardUtil::createCostIcon(chara->getCost()), 15);
    }
  }
  // The order is kept, but shown only in the order state.
  if (card_ && !isVarke() && order <= 9) order_ = order;
}

DeckEditCard::~DeckEditCard() = default;

void DeckEditCard::addMark(engine::Node* mark, int zOrder) {
  if (mark) node_->addChild(mark, zOrder);
}

std::string DeckEditCard::nodeNameOf(int index) { return "DeckEditCard" + std::to_string(index); }

// Slots run left to right, then top to bottom: index 5 takes column 5 % 3 = 2 and row 5 / 3 = 1,
// giving (332, 414). An index that is no slot gives the origin.
engine::Vec2 DeckEditCard::getFixedPosition(int index) {
  if (index == VARKE_INDEX) return engine::Vec2(509, 726);
  if (index < 0 || index > 8) return engine::Vec2(0, 0);
  return engine::Vec2(kColumnX[index % 3], kRowY[index / 3]);
}

engine::Size DeckEditCard::getCardSize(int index) {
  return index == VARKE_INDEX ? engine::Size(224, 160) : engine::Size(160, 224);
}

namespace {

bool isInSlot(int index, const engine::Vec2& p) {
  const engine::Vec2 at = DeckEditCard::getFixedPosition(index);
  const engine::Size size = DeckEditCard::getCardSize(index);
  return at.x <= p.x && p.x <= at.x + size.width && at.y <= p.y && p.y <= at.y + size.height;
}

}  // namespace

// Tests the slot's fixed area, not the picture, so a card still gliding home is picked up at its
// slot.
bool DeckEditCard::isInThisCard(const engine::Vec2& point) const { return isInSlot(index_, point); }

int DeckEditCard::isInOtherCard(const engine::Vec2& point) const {
  for (int slot = 0; slot <= 8; ++slot) {
    if (slot != index_ && isInSlot(slot, point)) return slot;
  }
  return -1;
}

void DeckEditCard::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (node_->getParent()) {
    node_->getParent()->reorderChild(node_.get(), zOrder);
  } else {
    node_->setLocalZOrder(zOrder);
  }
}

// A card's node is left where it is, for update to glide it over. update does not move empty
// slots, so those jump at once.
void DeckEditCard::setIndex(int index) {
  index_ = index;
  node_->setName(nodeNameOf(index_));
  if (!card_) node_->setPosition(getFixedPosition(index_));
}

void DeckEditCard::replaceOrderIcon(engine::Node* icon) {
  if (orderIcon_) orderIcon_->removeFromParent();
  orderIcon_ = icon;
  if (icon) node_->addChild(icon, ORDER_ICON_Z_ORDER);
}

namespace {

// The number icon, or the blank one for no order (0 included, as the toggle and the deck read it).
// Without the icon pictures the number stands as text where the icon would be.
engine::Node* makeOrderIcon(int order) {
  engine::Node* icon = order >= 1 ? static_cast<engine::Node*>(CardUtil::createOrderIcon(order))
                                  : CardUtil::createBlankOrderIcon();
  if (icon) return icon;
  engine::Label* label = engine::Label::createWithSystemFont(order >= 1 ? std::to_string(order) : "?", "", 48);
  if (label) label->setPosition(41, 134);
  return label;
}

}  // namespace

// Refuses numbers above 9, the Varke slot and empty slots, leaving number and icon as they were. A
// number below 1 is stored and shown as blank.
void DeckEditCard::setOrder(int order) {
  if (order > 9 || isVarke() || !card_) return;
  order_ = order;
  replaceOrderIcon(makeOrderIcon(order));
}

void DeckEditCard::clearOrder() {
  order_ = INVALID_ORDER;
  if (card_ && !isVarke()) replaceOrderIcon(makeOrderIcon(INVALID_ORDER));
}

// Returning to edit takes the icon away but keeps order_, so the next order state shows it again.
// On entering the order state, clearOrder turns an order of 0 into INVALID_ORDER.
void DeckEditCard::setDeckEditState(DeckEditState state) {
  state_ = state;
  if (state == DECK_EDIT_STATE_EDIT) {
    node_->setVisible(true);
    replaceOrderIcon(nullptr);
    return;
  }
  if (!card_) node_->setVisible(false);
  if (order_ < 1) {
    clearOrder();
  } else {
    setOrder(order_);
  }
}

// The exact float comparison works because update ends the glide by setting the fixed position
// itself.
bool DeckEditCard::isFitFixedPosition() const {
  const engine::Vec2 at = node_->getPosition();
  const engine::Vec2 fixed = getFixedPosition(index_);
  return at.x == fixed.x && at.y == fixed.y;
}

void DeckEditCard::setOpacity(unsigned char opacity) {
  node_->setOpacity(opacity);
  for (engine::Node* child : node_->getChildren()) child->setOpacity(opacity);
}

// The origin can mean "no touch" because no valid slot covers it: the corner nearest to it is (4,
// 166).
void DeckEditCard::forgetTouch() { touchStart_ = engine::Vec2(0, 0); }

engine::Vec2 DeckEditCard::getCenter() const {
  const engine::Size size = getCardSize(index_);
  const engine::Vec2 at = node_->getPosition();
  return engine::Vec2(at.x + size.width / 2, at.y + size.height / 2);
}

bool DeckEditCard::processInput(InputInfo* input) {
  if (!input) return false;
  const engine::Vec2& p = input->getPosition();
  if (input->isTouchBegin() && isInThisCard(p)) {
    touchStart_ = p;
    touchTime_ = 0;
  }
  if (!isTouchRecorded()) return false;
  // Moving more than 30 from the start makes the touch a drag for good: the negative time stops
  // the hold count, and coming back does not make it a tap again.
  if (p.distance(touchStart_) > MOVE_DISTANCE) {
    touchTime_ = INVALID_TOUCH_COUNT;
    if (!card_) forgetTouch();
  }
  if (!isTouchRecorded()) return true;

  if (touchTime_ < 0) {
    if (!card_) {
      if (!isInThisCard(p)) forgetTouch();
      return true;
    }
    if (input->isTouch()) {
      if (state_ == DECK_EDIT_STATE_EDIT) {
        const engine::Size size = getCardSize(index_);
        // The node hangs by its corner, so half the enlarged size is taken off to centre it on the
        // finger: at (300, 500) a character card goes to (204, 365.6).
        node_->setPosition(p.x - size.width * TOUCH_SCALE / 2, p.y - size.height * TOUCH_SCALE / 2);
        node_->setScale(TOUCH_SCALE);
        setZOrder(TOUCH_Z_ORDER);
      }
      return true;
    }
    forgetTouch();
    if (state_ != DECK_EDIT_STATE_EDIT) return true;
    // A Varke card has no slot to swap with, so only the trash box is tested for it.
    const int other = isVarke() ? -1 : isInOtherCard(p);
    // One drop does one thing: a card let go over another slot swaps and is not also thrown away.
    if (other >= 0) {
      queue(new SwapCardEvent(index_, other));
    } else if (background_ && background_->isInTrashBox(getCenter())) {
      queue(new SetCardEvent(index_, nullptr));
      SoundManager::getInstance()->playSe("se_002");
      // update stops writing the mark and the opacity once the touch is forgotten, so both are put
      // back here.
      background_->setTrashState(DeckEditBackground::TRASH_BOX_STATE_NORMAL);
      setOpacity(255);
    }
    return true;
  }

  if (input->isTouchEnd()) {
    // A lift ends the tap wherever it happens, so a hold cannot open the detail after the finger left.
    forgetTouch();
    touchTime_ = INVALID_TOUCH_COUNT;
    if (!isInThisCard(p)) return true;
    if (state_ == DECK_EDIT_STATE_EDIT) {
      SoundManager::getInstance()->playSe("se_001");
      queue(new OpenDeckEditCardSelectSceneEvent(index_));
    } else if (card_) {
      queue(new ToggleOrderEvent(index_));
    }
  }
  return true;
}

void DeckEditCard::update(float dt) {
  if (card_) {
    // Forgetting the touch keeps the window from opening again on the next update and the later
    // lift from counting as a tap.
    if (touchTime_ >= LONG_TOUCH_TIME) {
      forgetTouch();
      touchTime_ = INVALID_TOUCH_COUNT;
      queue(new AddScreenElementEvent(new CardDetailWindow(card_)));
    }
    // Only the touched card writes the trash mark; if idle cards did too, they would switch it
    // back to normal in the same frame.
    if (isTouchRecorded()) {
      const bool inBox = background_ && background_->isInTrashBox(getCenter());
      if (background_) {
        background_->setTrashState(inBox ? DeckEditBackground::TRASH_BOX_STATE_HIGHLIGHT
                                         : DeckEditBackground::TRASH_BOX_STATE_NORMAL);
      }
      setOpacity(inBox ? 50 : 255);
    } else {
      const engine::Vec2 fixed = getFixedPosition(index_);
      const engine::Vec2 at = node_->getPosition();
      const float distance = at.distance(fixed);
      // The step is 100 per call, whatever dt is. From 250 away the card moves to 150, to 50, then
      // snaps into place. The test also keeps a distance of 0 out of the division.
      if (distance <= MOVE_SPEED) {
        node_->setPosition(fixed);
      } else {
        node_->setPosition(at + (fixed - at) * (MOVE_SPEED / distance));
      }
      node_->setScale(1.0f);
      if (zOrder_ != BASE_Z_ORDER) setZOrder(BASE_Z_ORDER);
    }
  } else if (state_ == DECK_EDIT_STATE_EDIT) {
    if (auto* serial = dynamic_cast<BaseSerialNode*>(node_.get())) serial->setNumber(isTouchRecorded() ? 1 : 0);
  }
  // Counted after the check above, so with dt 0.25 the hold reaches 0.5 on the second call and the
  // detail opens on the third.
  if (touchTime_ >= 0) touchTime_ += dt;
}
