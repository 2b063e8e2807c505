#include "GameData/SetData.h"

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
