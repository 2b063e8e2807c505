/*
 * Owns the cards of both sides on a scrolling field and turns touches into orders, skill toggles
 * and events. Cards live in two maps, characters by side and slot, Varke cards by side; a card
 * taken out of its map belongs to the caller until setCard puts it back. setField keeps the cards
 * whose records still match and builds the rest. processInput scrolls the layer and finds the
 * pressed card, update counts how long the press lasts, and onTapped acts on the lift.
 */
#include "Duel/Element/DuelBackground.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Base/Log.h"
#include "Core/EventManager.h"
#include "Core/InputInfo.h"
#include "Core/SoundManager.h"
#include "Duel/Card/InDuelCharacterCard.h"
#include "Duel/Card/InDuelVarkeCard.h"
#include "Duel/Event/ClearOrderEvent.h"
#include "Duel/Event/FillCardOrderEvent.h"
#include "Duel/Event/OpenCardDetailEvent.h"
#include "Engine/Color.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Record/FieldInfo.h"
#include "GameData/VarkeCardData.h"

const char* const DuelBackground::BACKGROUND_IMAGE_PATH = "duel/duel_background.png";

namespace {

const DuelSide kSides[] = {DUEL_SIDE_HOME, DUEL_SIDE_AWAY};

// Without the picture file the field still has its size: the design screen plus the scroll range.
constexpr float kFallbackWidth = 640;
constexpr float kFallbackHeight = 1840;

// The origin stands for "no position": in startPosition_ it means that no press is pending, in
// lastPosition_ that no scroll is running.
bool isSet(const engine::Vec2& p) { return p.x != 0 || p.y != 0; }

void queue(IEventData* event) {
  if (!EventManager::getInstance()->queueEvent(event)) delete event;
}

}  // namespace

// A picture wider than 640 is centred, so one of 720 starts at x -40. The layer takes the
// picture's size and is anchored at its lower left corner, which
// convertScreenPositionToBattleFieldPosition depends on.
DuelBackground::DuelBackground() {
  layer_.reset(engine::Layer::create());
  engine::Sprite* picture = engine::Sprite::create(BACKGROUND_IMAGE_PATH);
  if (!picture) {
    picture = engine::Sprite::create();
    picture->setContentSize(engine::Size(kFallbackWidth, kFallbackHeight));
    picture->setFillColor(engine::Color4B(34, 52, 44, 255));
  }
  picture_ = picture;
  picture_->setAnchorPoint(engine::Vec2(0, 0));
  const engine::Size size = picture_->getContentSize();
  picture_->setPosition((640 - size.width) / 2, 0);
  layer_->addChild(picture_);
  layer_->setContentSize(size);
  layer_->setAnchorPoint(engine::Vec2(0, 0));
  layer_->setPosition(0, DEFAULT_POSITION_Y);
}

DuelBackground::~DuelBackground() { clearCard(); }

engine::Node* DuelBackground::getDisplayObject() { return layer_.get(); }

void DuelBackground::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (layer_->getParent()) layer_->getParent()->reorderChild(layer_.get(), zOrder);
}

void DuelBackground::enableInput(bool enable, bool alsoCards) {
  inputEnabled_ = enable;
  if (!alsoCards) return;
  for (auto& side : characterCards_) {
    for (auto& slot : side.second) slot.second->enableInput(enable);
  }
  for (auto& side : varkeCards_) side.second->enableInput(enable);
}

bool DuelBackground::hasSlotFor(const FieldInfo& record) {
  // A Varke card lives only in slot 100, a character card only in slots 0..8.
  return record.type == 2 ? record.index == DUEL_VARKE_INDEX : isCharacterSlotIndex(record.index);
}

// Replaces whatever stands in the slot. deleteCard runs first, because writing the new pointer
// over the old one in the map would lose the old card. The skill set stays null when the record
// has none.
void DuelBackground::addCard(FieldInfo& record) {
  if (!hasSlotFor(record)) {
    engine::log("DuelBackground: no slot %d for a card of type %d", record.index, record.type);
    return;
  }
  const DuelSide side = static_cast<DuelSide>(record.side);
  deleteCard(side, record.index);
  InDuelCard* card;
  if (record.type == 2) {
    SkillSetData* skills = VarkeCardData::hasSkillSet(record) ? skillSets_.createSet(record) : nullptr;
    auto* varke = new InDuelVarkeCard(record, VarkeCardData::deserialize(record, skills));
    varkeCards_[side] = varke;
    card = varke;
  } else {
    SkillSetData* skills = CharacterCardData::hasSkillSet(record) ? skillSets_.createSet(record) : nullptr;
    auto* chara = new InDuelCharacterCard(record, CharacterCardData::deserialize(record, skills));
    characterCards_[side][record.index] = chara;
    card = chara;
  }
  // Named by side and kind for the desktop host's scripted player ("HomeCard", "AwayVarkeCard").
  card->getDisplayObject()->setName(std::string(side == DUEL_SIDE_HOME ? "Home" : "Away") +
                                    (record.type == 2 ? "VarkeCard" : "Card"));
  layer_->addChild(card->getDisplayObject(), card->getZOrder());
}

// The second pass keeps a record only if it is the very element the first pass remembered, so the
// input order survives: for home slots 3, 5, 3 the second and third records come back. The
// pointers lead into the caller's vector and hold only while it is not resized.
std::vector<FieldInfo*> DuelBackground::slotRecords(std::vector<FieldInfo>& records) {
  // A later record for a slot replaces an earlier one at once: only the last of each counts.
  std::map<DuelSlot, const FieldInfo*> last;
  int refused = 0;
  for (const FieldInfo& record : records) {
    if (hasSlotFor(record)) {
      last[{static_cast<DuelSide>(record.side), record.index}] = &record;
    } else {
      ++refused;
    }
  }
  if (refused > 0) engine::log("DuelBackground: %d records fit no slot", refused);
  std::vector<FieldInfo*> kept;
  for (FieldInfo& record : records) {
    if (!hasSlotFor(record)) continue;
    if (last[{static_cast<DuelSide>(record.side), record.index}] == &record) kept.push_back(&record);
  }
  return kept;
}

void DuelBackground::addCards(std::vector<FieldInfo>& records) {
  for (FieldInfo* record : slotRecords(records)) addCard(*record);
}

// Brings the field to the given records and rebuilds only what differs. If slot 1 holds A and slot
// 2 holds B, and the records put A in 1 and C in 3, then B is deleted, A only gets applyState, and
// C is built.
void DuelBackground::setField(std::vector<FieldInfo>& field) {
  const std::vector<FieldInfo*> records = slotRecords(field);
  std::map<DuelSlot, const FieldInfo*> bySlot;
  for (const FieldInfo* record : records) bySlot[{static_cast<DuelSide>(record->side), record->index}] = record;
  // The slots are collected first because deleteCard erases from the maps being walked here.
  std::vector<DuelSlot> gone;
  for (auto& side : characterCards_) {
    for (auto& slot : side.second) {
      auto found = bySlot.find({side.first, slot.first});
      if (found == bySlot.end() || !slot.second->isSameCard(*found->second)) gone.push_back({side.first, slot.first});
    }
  }
  for (auto& side : varkeCards_) {
    auto found = bySlot.find({side.first, DUEL_VARKE_INDEX});
    if (found == bySlot.end() || !side.second->isSameCard(*found->second))
      gone.push_back({side.first, DUEL_VARKE_INDEX});
  }
  for (const DuelSlot& slot : gone) deleteCard(slot.first, slot.second);
  // The outdated cards are gone by now, so an empty slot means that the record needs a new card.
  // Only those records go to skillSets_.read, and this happens before addCard asks for their sets.
  std::vector<const FieldInfo*> built;
  for (const FieldInfo* record : records) {
    const DuelSide side = static_cast<DuelSide>(record->side);
    const InDuelCard* kept = record->type == 2 ? static_cast<const InDuelCard*>(getVarkeCard(side))
                                               : getCharacterCard(side, record->index);
    if (!kept) built.push_back(record);
  }
  skillSets_.read(built);
  for (FieldInfo* record : records) {
    const DuelSide side = static_cast<DuelSide>(record->side);
    InDuelCard* kept =
        record->type == 2 ? static_cast<InDuelCard*>(getVarkeCard(side)) : getCharacterCard(side, record->index);
    if (kept && kept->isSameCard(*record)) {
      kept->applyState(*record);
    } else {
      addCard(*record);
    }
  }
}

// Reads the sets for every record that counts, even if its card already stands, where setField
// reads only those of cards it will build.
void DuelBackground::readSkills(std::vector<FieldInfo>& field) {
  const std::vector<FieldInfo*> kept = slotRecords(field);
  skillSets_.read(std::vector<const FieldInfo*>(kept.begin(), kept.end()));
}

void DuelBackground::detachSprite(InDuelCard* card) {
  engine::Node* sprite = card->getDisplayObject();
  if (sprite && sprite->getParent()) sprite->removeFromParent();
}

void DuelBackground::deleteCard(DuelSide side, int index) {
  InDuelCard* card = index == DUEL_VARKE_INDEX ? static_cast<InDuelCard*>(removeVarkeCard(side))
                                               : static_cast<InDuelCard*>(removeCharacterCard(side, index));
  if (!card) return;
  detachSprite(card);
  delete card;
}

// The caller owns the result and must hand it to setCard or delete it; the sprite stays on the
// layer meanwhile.
InDuelCard* DuelBackground::takeCard(const DuelSlot& slot) {
  // An empty character slot gives nothing: falling back to the side's Varke card would put it in a
  // character slot.
  if (slot.second != DUEL_VARKE_INDEX) return removeCharacterCard(slot.first, slot.second);
  return removeVarkeCard(slot.first);
}

// The target is emptied first, even if from turns out to hold nothing, so from and to must be
// different slots.
void DuelBackground::moveCard(const DuelSlot& from, const DuelSlot& to) {
  deleteCard(to.first, to.second);
  InDuelCard* card = takeCard(from);
  if (!card) return;
  // setCard picks the map entry by the card's own side, so the side has to be changed before that
  // call.
  card->setSide(to.first);
  setCard(to.second, card);
}

// Both cards come out before either goes back, otherwise setCard would delete the one in the way.
// With one slot empty this is a plain move. Both slots must be of the same kind, since setCard
// deletes a card that does not fit its slot.
void DuelBackground::swapCard(const DuelSlot& a, const DuelSlot& b) {
  InDuelCard* first = takeCard(a);
  InDuelCard* second = takeCard(b);
  if (first) {
    first->setSide(b.first);
    setCard(b.second, first);
  }
  if (second) {
    second->setSide(a.first);
    setCard(a.second, second);
  }
}

// Takes ownership and files the card under its own side. Only the maps change: a card whose sprite
// is not yet on the layer has to be added there separately, as addCard does.
void DuelBackground::setCard(int index, InDuelCard* card) {
  if (!card) return;
  const DuelSide side = card->getSide();
  auto* varke = dynamic_cast<InDuelVarkeCard*>(card);
  auto* chara = dynamic_cast<InDuelCharacterCard*>(card);
  // Refuses, for example, a Varke card at 3, a character card at 100 and a character card at 12.
  if ((index == DUEL_VARKE_INDEX) != (varke != nullptr) || (!varke && !isCharacterSlotIndex(index))) {
    // The field owns what it is given; a card that fits no map would otherwise be lost.
    engine::log("DuelBackground: no slot %d for that card", index);
    detachSprite(card);
    delete card;
    return;
  }
  if (varke) {
    // A card already there would be lost from the maps and never freed.
    if (InDuelVarkeCard* old = removeVarkeCard(side); old && old != varke) {
      detachSprite(old);
      delete old;
    }
    varkeCards_[side] = varke;
    return;
  }
  if (InDuelCharacterCard* old = removeCharacterCard(side, index); old && old != chara) {
    detachSprite(old);
    delete old;
  }
  characterCards_[side][index] = chara;
}

InDuelCharacterCard* DuelBackground::getCharacterCard(DuelSide side, int index) const {
  auto s = characterCards_.find(side);
  if (s == characterCards_.end()) return nullptr;
  auto c = s->second.find(index);
  return c == s->second.end() ? nullptr : c->second;
}

InDuelVarkeCard* DuelBackground::getVarkeCard(DuelSide side) const {
  auto v = varkeCards_.find(side);
  return v == varkeCards_.end() ? nullptr : v->second;
}

bool DuelBackground::isCharacterCardExist(DuelSide side, int index) const {
  return getCharacterCard(side, index) != nullptr;
}

bool DuelBackground::isVarkeCardExist(DuelSide side) const { return getVarkeCard(side) != nullptr; }

InDuelCharacterCard* DuelBackground::removeCharacterCard(DuelSide side, int index) {
  auto s = characterCards_.find(side);
  if (s == characterCards_.end()) return nullptr;
  auto c = s->second.find(index);
  if (c == s->second.end()) return nullptr;
  InDuelCharacterCard* card = c->second;
  s->second.erase(c);
  // Dropping the side with its last card keeps "no entry" equal to "no cards", which is how the
  // order methods read it.
  if (s->second.empty()) characterCards_.erase(s);
  return card;
}

InDuelVarkeCard* DuelBackground::removeVarkeCard(DuelSide side) {
  auto v = varkeCards_.find(side);
  if (v == varkeCards_.end()) return nullptr;
  InDuelVarkeCard* card = v->second;
  varkeCards_.erase(v);
  return card;
}

void DuelBackground::clearCard() {
  for (auto& side : characterCards_) {
    for (auto& slot : side.second) {
      detachSprite(slot.second);
      delete slot.second;
    }
  }
  for (auto& side : varkeCards_) {
    detachSprite(side.second);
    delete side.second;
  }
  characterCards_.clear();
  varkeCards_.clear();
}

void DuelBackground::clearDark() {
  for (auto& side : characterCards_) {
    for (auto& slot : side.second) slot.second->setDark(false);
  }
  for (auto& side : varkeCards_) side.second->setDark(false);
}

void DuelBackground::clearCardState() { releasePress(); }

void DuelBackground::releasePress() {
  for (auto& side : characterCards_) {
    for (auto& slot : side.second) slot.second->setPress(false);
  }
  for (auto& side : varkeCards_) side.second->setPress(false);
}

void DuelBackground::clearOrder(DuelSide side) {
  auto s = characterCards_.find(side);
  if (s == characterCards_.end()) return;
  for (auto& slot : s->second) slot.second->clearOrder();
}

// Gives the lowest free number, so a gap is filled first: three cards with orders 1, 3 and none
// give 2. With all three numbered 1 to 3 the answer is 4.
int DuelBackground::getNextOrder(DuelSide side) const {
  auto s = characterCards_.find(side);
  if (s == characterCards_.end()) return 1;
  const int count = static_cast<int>(s->second.size());
  for (int order = 1; order <= count; ++order) {
    const bool taken = std::any_of(s->second.begin(), s->second.end(),
                                   [order](const auto& slot) { return slot.second->getOrder() == order; });
    if (!taken) return order;
  }
  return count + 1;
}

// A side with no character cards counts as fully ordered.
bool DuelBackground::isSetAllOrder(DuelSide side) const {
  auto s = characterCards_.find(side);
  if (s == characterCards_.end()) return true;
  return std::all_of(s->second.begin(), s->second.end(),
                     [](const auto& slot) { return slot.second->getOrder() >= 1; });
}

// Closes gaps but keeps the sequence: a number nobody holds goes to the card with the next higher
// one, so 2, 5, 9 become 1, 2, 3. Cards with an order below 1 are not picked, since i starts at 1.
// Stopping at 8 is enough for nine slots, as 9 is in place once 1 to 8 are taken.
void DuelBackground::sortOrder(DuelSide side) {
  auto s = characterCards_.find(side);
  if (s == characterCards_.end()) return;
  for (int i = 1; i <= 8; ++i) {
    InDuelCharacterCard* next = nullptr;
    bool held = false;
    for (auto& slot : s->second) {
      const int order = slot.second->getOrder();
      if (order == i) held = true;
      if (order > i && (!next || order < next->getOrder())) next = slot.second;
    }
    if (!held && next) next->setOrder(i, true);
  }
}

// The layer moves only up and down, so x needs no change. With the layer at y -300, a touch at y
// 500 falls on field y 800.
engine::Vec2 DuelBackground::convertScreenPositionToBattleFieldPosition(const engine::Vec2& point) const {
  return engine::Vec2(point.x, point.y - layer_->getPositionY());
}

// The first hit wins: home characters, away characters, then Varke cards. An away Varke card
// answers only while it is open, so a closed one can be neither pressed nor shown in detail.
InDuelCard* DuelBackground::processInputToCard(const engine::Vec2& screenPoint) {
  const engine::Vec2 point = convertScreenPositionToBattleFieldPosition(screenPoint);
  for (DuelSide side : kSides) {
    auto s = characterCards_.find(side);
    if (s == characterCards_.end()) continue;
    for (auto& slot : s->second) {
      if (slot.second->isInCard(point)) {
        slot.second->setPress(true);
        return slot.second;
      }
    }
  }
  for (DuelSide side : kSides) {
    InDuelVarkeCard* varke = getVarkeCard(side);
    if (varke && varke->isInCard(point) && (varke->getSide() == DUEL_SIDE_HOME || varke->isOpen())) {
      varke->setPress(true);
      return varke;
    }
  }
  return nullptr;
}

void DuelBackground::update(float dt) {
  for (auto& side : characterCards_) {
    for (auto& slot : side.second) slot.second->update(dt);
  }
  for (auto& side : varkeCards_) side.second->update(dt);
  if (isSet(startPosition_)) pressTime_ += dt;
}

// toggleSkillIcon may leave the card as it was, so the state is compared before and after, and a
// sound is played only on a change.
void DuelBackground::toggleSkill(InDuelCard* card) {
  const bool wasActive = card->isSkillActive();
  card->toggleSkillIcon();
  if (card->isSkillActive() == wasActive) return;
  SoundManager::getInstance()->playSe(wasActive ? "se_002" : "se_001");
}

// Only home cards answer a tap; an away card can still be held for its detail. startPosition_ must
// still be set here, as it decides which part of a character card was hit.
void DuelBackground::onTapped(InDuelCard* card) {
  if (card->getSide() != DUEL_SIDE_HOME) return;
  auto* chara = dynamic_cast<InDuelCharacterCard*>(card);
  if (!chara) {
    toggleSkill(card);
    return;
  }
  const int area = chara->getTapArea(convertScreenPositionToBattleFieldPosition(startPosition_));
  if (area != 1) {
    toggleSkill(card);
    return;
  }
  if (chara->getOrder() < 1) {
    chara->setOrder(getNextOrder(DUEL_SIDE_HOME), false);
    // setOrder can decline the number, so the order is read back before the sound and the event.
    if (chara->getOrder() < 1) return;
    SoundManager::getInstance()->playSe("se_001");
    if (isSetAllOrder(DUEL_SIDE_HOME)) queue(new FillCardOrderEvent());
    return;
  }
  // The other cards keep their numbers: with 1, 2 and 3 set, taking 2 away lets the next card
  // tapped get 2.
  chara->setOrder(InDuelCharacterCard::INVALID_ORDER, false);
  if (chara->getOrder() >= 1) return;
  SoundManager::getInstance()->playSe("se_002");
  queue(new ClearOrderEvent());
}

// Returns false on every path, so the field never claims a touch. startPosition_ follows the press
// and lastPosition_ the scroll: a press given up because the finger moved too far leaves the
// scroll running.
bool DuelBackground::processInput(InputInfo* input) {
  if (!inputEnabled_ || !input) return false;
  const engine::Vec2 current = input->getPosition();
  if (input->isTouchBegin()) {
    startPosition_ = current;
    lastPosition_ = current;
    pressTime_ = 0;
  }
  // Scrolls by the finger's vertical movement since the last call, within the two limits. The lift
  // clears lastPosition_, so calls without a touch do not scroll.
  if (isSet(lastPosition_)) {
    const float y = layer_->getPositionY() + (current.y - lastPosition_.y);
    layer_->setPositionY(std::clamp(y, SCROLL_TOP_Y, SCROLL_BOTTOM_Y));
    lastPosition_ = input->isTouchEnd() ? engine::Vec2() : current;
  }
  if (!isSet(startPosition_)) {
    releasePress();
    return false;
  }
  if (current.distance(startPosition_) > CARD_TAP_CANCEL_DISTANCE) {
    releasePress();
    startPosition_ = engine::Vec2();
    return false;
  }
  InDuelCard* card = processInputToCard(startPosition_);
  if (!card) return false;
  // A hold opens the detail without waiting for the lift, and a lift that comes after the limit is
  // no tap.
  if (pressTime_ > OPEN_CARD_DETAIL_TIMES) {
    queue(new OpenCardDetailEvent(card));
  } else {
    if (!input->isTouchEnd()) return false;
    onTapped(card);
  }
  // Clearing both positions ends the gesture: after the detail has opened, the finger still on the
  // screen neither scrolls nor taps until a new touch begins.
  releasePress();
  startPosition_ = engine::Vec2();
  lastPosition_ = engine::Vec2();
  pressTime_ = 0;
  return false;
}
