#include "GameData/SetData.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/VarkeCardData.h"

SetData::~SetData() = default;

namespace {
template <typename T>
std::vector<T*> rawList(const std::vector<std::unique_ptr<T>>& owned) {
  std::vector<T*> list;
  list.reserve(owned.size());
  for (const auto& p : owned) list.push_back(p.get());
  return list;
}
}  // namespace

std::vector<PointData*> SetData::getPointList() const { return rawList(points_); }

std::vector<ItemData*> SetData::getItemList() const { return rawList(items_); }

std::vector<CardData*> SetData::getCardList() const { return rawList(cards_); }

namespace {

// The whole text as a decimal int; server data that is not one is skipped, never thrown on.
bool parseInt(const std::string& text, int& value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

namespace {

// A card row's id: "card id,subspecies number".
bool parseCardId(const std::string& id, std::pair<int, int>& card) {
  const auto comma = id.find(',');
  return comma != std::string::npos && parseInt(id.substr(0, comma), card.first) &&
         parseInt(id.substr(comma + 1), card.second);
}

// The cards the database holds exactly once for a pair, by pair; the others are deleted.
template <typename Card>
void keepSingles(std::vector<Card*> found, std::map<std::pair<int, int>, std::unique_ptr<CardData>>& cards) {
  std::map<std::pair<int, int>, int> rows;
  for (Card* card : found) ++rows[{card->getCardId(), card->getSubspeciesNo()}];
  for (Card* card : found) {
    const std::pair<int, int> key(card->getCardId(), card->getSubspeciesNo());
    if (rows[key] == 1) {
      cards[key].reset(card);
    } else {
      delete card;
    }
  }
}

}  // namespace

void SetData::addData(int type, const std::string& id, int count) { addEntries({{type, id, count}}); }

void SetData::addEntries(const std::vector<Entry>& entries) {
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  std::vector<int> itemIds;
  std::set<std::pair<int, int>> cardIds;
  for (const Entry& entry : entries) {
    int itemId = 0;
    std::pair<int, int> card;
    if (entry.type == 2 && parseInt(entry.id, itemId)) itemIds.push_back(itemId);
    if (entry.type == 3 && parseCardId(entry.id, card)) cardIds.insert(card);
  }
  std::map<int, std::unique_ptr<ItemData>> items;
  if (!itemIds.empty()) {
    for (ItemData* item : db->getItemList(itemIds)) {
      std::unique_ptr<ItemData>& slot = items[item->getId()];
      if (slot) {
        delete item;
      } else {
        slot.reset(item);
      }
    }
  }
  // Character and Varke cards in one read; a pair that is not exactly one card is left out.
  std::map<std::pair<int, int>, std::unique_ptr<CardData>> cards;
  if (!cardIds.empty()) keepSingles(db->getCardList({cardIds.begin(), cardIds.end()}), cards);

  for (const Entry& entry : entries) {
    switch (entry.type) {
      case 1: {
        int pointType = 0;
        if (parseInt(entry.id, pointType)) {
          points_.emplace_back(new PointData(static_cast<PointType>(pointType), entry.count));
        }
        break;
      }
      case 2: {
        int itemId = 0;
        if (!parseInt(entry.id, itemId)) break;
        auto found = items.find(itemId);
        if (found == items.end()) break;
        auto item = std::make_unique<ItemData>(*found->second);
        item->setCount(entry.count);
        items_.push_back(std::move(item));
        break;
      }
      case 3: {
        std::pair<int, int> key;
        if (!parseCardId(entry.id, key)) break;
        auto found = cards.find(key);
        if (found == cards.end()) break;
        std::unique_ptr<CardData> card(found->second->clone());
        card->setHoldCount(entry.count);
        cards_.push_back(std::move(card));
        break;
      }
      default:
        break;
    }
  }
}
