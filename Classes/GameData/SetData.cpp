#include "GameData/SetData.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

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

template <typename Card>
Card* takeSingle(std::vector<Card*> cards) {
  if (cards.size() == 1) return cards.front();
  for (Card* card : cards) delete card;
  return nullptr;
}

}  // namespace

void SetData::addData(int type, const std::string& id, int count) {
  switch (type) {
    case 1: {
      int pointType = 0;
      if (parseInt(id, pointType)) points_.emplace_back(new PointData(static_cast<PointType>(pointType), count));
      break;
    }
    case 2: {
      int itemId = 0;
      if (!parseInt(id, itemId)) break;
      std::unique_ptr<ItemData> item(ClientDatabaseManager::getInstance()->getItem(itemId));
      if (!item) break;
      item->setCount(count);
      items_.push_back(std::move(item));
      break;
    }
    case 3: {
      const auto comma = id.find(',');
      int cardId = 0;
      int subspeciesNo = 0;
      if (comma == std::string::npos || !parseInt(id.substr(0, comma), cardId) ||
          !parseInt(id.substr(comma + 1), subspeciesNo)) {
        break;
      }
      ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
      std::unique_ptr<CardData> card(takeSingle(db->getCharacterCardList({{cardId, subspeciesNo}})));
      if (!card) card.reset(takeSingle(db->getVarkeCardList({{cardId, subspeciesNo}})));
      if (!card) break;
      card->setHoldCount(count);
      cards_.push_back(std::move(card));
      break;
    }
    default:
      break;
  }
}
