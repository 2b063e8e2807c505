#include "GameData/DeckData.h"

#include <algorithm>
#include <climits>

DeckData::DeckData() { clearCardList(); }

DeckData::~DeckData() { releaseCardList(); }

CharacterCardData* DeckData::getCharacter(int slot) const {
  return isSlot(slot) && static_cast<size_t>(slot) < cards_.size() ? cards_[slot].get() : nullptr;
}

CharacterCardData* DeckData::getCharacter(int row, int column) const {
  if (column < 0 || column >= COLUMN_COUNT) return nullptr;
  return getCharacter(row * COLUMN_COUNT + column);
}

int DeckData::getOrder(int slot) const {
  return isSlot(slot) && static_cast<size_t>(slot) < orders_.size() ? orders_[slot] : -1;
}

int DeckData::getOrder(int row, int column) const {
  if (column < 0 || column >= COLUMN_COUNT) return -1;
  return getOrder(row * COLUMN_COUNT + column);
}

void DeckData::setOrder(int slot, int order) {
  if (isSlot(slot)) orders_[slot] = order;
}

void DeckData::clearOrder(int slot) { setOrder(slot, -1); }

void DeckData::setCharacter(int slot, const CharacterCardData* card) {
  if (!isSlot(slot)) return;
  clearCharacter(slot);
  if (card) cards_[slot].reset(card->clone());
  orders_[slot] = getNextOrder();
}

void DeckData::placeCharacter(int slot, CharacterCardData* card) {
  std::unique_ptr<CharacterCardData> owned(card);
  if (isSlot(slot)) cards_[slot] = std::move(owned);
}

void DeckData::clearCharacter(int slot) {
  if (!isSlot(slot)) return;
  cards_[slot].reset();
  orders_[slot] = -1;
}

void DeckData::swapCharacter(int a, int b) {
  if (!isSlot(a) || !isSlot(b)) return;
  std::swap(cards_[a], cards_[b]);
  std::swap(orders_[a], orders_[b]);
}

int DeckData::getCharacterCount() const {
  return static_cast<int>(std::count_if(cards_.begin(), cards_.end(), [](const auto& c) { return c != nullptr; }));
}

int DeckData::getEmptyIndex(AttackRange range) const {
  if (range >= ATTACK_RANGE_1 && range <= ATTACK_RANGE_3) {
    const int first = (range - 1) * COLUMN_COUNT;
    for (int slot = first; slot < first + COLUMN_COUNT; ++slot) {
      if (!cards_[slot]) return slot;
    }
  }
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    if (!cards_[slot]) return slot;
  }
  return -1;
}

int DeckData::getNextOrder() const {
  for (int order = 1;; ++order) {
    if (std::find(orders_.begin(), orders_.end(), order) == orders_.end()) return order;
  }
}

void DeckData::adjustOrder() {
  for (int target = 1; target <= SLOT_COUNT; ++target) {
    if (std::find(orders_.begin(), orders_.end(), target) != orders_.end()) continue;
    int found = -1;
    int smallest = INT_MAX;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
      if (orders_[slot] > target && orders_[slot] < smallest) {
        smallest = orders_[slot];
        found = slot;
      }
    }
    if (found >= 0) orders_[found] = target;
  }
}

bool DeckData::isFillOrder() const {
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    // 0 is no order, as the editor's toggle reads it.
    if (cards_[slot] && orders_[slot] < 1) return false;
  }
  return true;
}

void DeckData::setVarkeCard(const VarkeCardData* card) { varkeCard_.reset(card ? card->clone() : nullptr); }

int DeckData::getTotalCost() const {
  int total = 0;
  for (const auto& card : cards_) {
    if (card) total += card->getCost();
  }
  if (varkeCard_) total += varkeCard_->getCost();
  return total;
}

namespace {
int titleIdOf(const CardData& card) {
  const PackData* pack = card.getPackData();
  return pack && pack->getTitleData() ? pack->getTitleData()->getTitleId() : -1;
}
}  // namespace

bool DeckData::isUniqueTitle() const {
  bool first = true;
  int titleId = -1;
  auto same = [&](const CardData& card) {
    if (first) {
      first = false;
      titleId = titleIdOf(card);
      return true;
    }
    return titleIdOf(card) == titleId;
  };
  for (const auto& card : cards_) {
    if (card && !same(*card)) return false;
  }
  return !varkeCard_ || same(*varkeCard_);
}

int DeckData::getDeckIndex(int cardId, int subspeciesNo) const {
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    const auto& card = cards_[slot];
    if (card && card->getCardId() == cardId && card->getSubspeciesNo() == subspeciesNo) return slot;
  }
  if (varkeCard_ && varkeCard_->getCardId() == cardId && varkeCard_->getSubspeciesNo() == subspeciesNo) {
    return VARKE_CARD_INDEX;
  }
  return -1;
}

int DeckData::getDeckIndex(int cardId) const {
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    if (cards_[slot] && cards_[slot]->getCardId() == cardId) return slot;
  }
  if (varkeCard_ && varkeCard_->getCardId() == cardId) return VARKE_CARD_INDEX;
  return -1;
}

namespace {
bool sameCard(const CardData* a, const CardData* b) {
  if (!a || !b) return a == b;
  return a->getCardId() == b->getCardId() && a->getSubspeciesNo() == b->getSubspeciesNo();
}
}  // namespace

bool DeckData::equals(const DeckData* other) const {
  if (!other) return false;
  if (deckId_ != other->deckId_ || deckName_ != other->deckName_) return false;
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    if (!sameCard(cards_[slot].get(), other->cards_[slot].get())) return false;
    if (orders_[slot] != other->orders_[slot]) return false;
  }
  return sameCard(varkeCard_.get(), other->varkeCard_.get());
}

DeckData* DeckData::clone() const {
  auto* deck = new DeckData();
  deck->copy(this);
  return deck;
}

void DeckData::copy(const DeckData* other) {
  if (!other || other == this) return;
  clearCardList();
  deckId_ = other->deckId_;
  deckName_ = other->deckName_;
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    if (other->cards_[slot]) cards_[slot].reset(other->cards_[slot]->clone());
    orders_[slot] = other->orders_[slot];
  }
  setVarkeCard(other->varkeCard_.get());
}

void DeckData::clearCardList() {
  releaseCardList();
  cards_.resize(SLOT_COUNT);
  orders_.assign(SLOT_COUNT, -1);
}

void DeckData::releaseCardList() {
  cards_.clear();
  orders_.clear();
  varkeCard_.reset();
}

std::vector<std::string> DeckData::getCardNoList() const {
  std::vector<std::string> list;
  for (const auto& card : cards_) {
    if (card) list.push_back(card->getCardNo());
  }
  if (varkeCard_) list.push_back(varkeCard_->getCardNo());
  return list;
}

DeckSaveRequestData DeckData::serializeForSaveDeck() const {
  DeckSaveRequestData request;
  request.deck_id = deckId_;
  request.name = deckName_;
  for (int slot = 0; slot < SLOT_COUNT; ++slot) {
    if (!cards_[slot]) continue;
    InDeckCard card;
    card.seq_no = slot;
    card.card_id = cards_[slot]->getCardId();
    card.subspecies_no = cards_[slot]->getSubspeciesNo();
    card.order = orders_[slot];
    request.card.push_back(card);
  }
  if (varkeCard_) {
    InDeckCard card;
    card.seq_no = VARKE_CARD_INDEX;
    card.card_id = varkeCard_->getCardId();
    card.subspecies_no = varkeCard_->getSubspeciesNo();
    card.order = -1;
    request.card.push_back(card);
  }
  return request;
}
