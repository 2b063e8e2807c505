#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameData/CardData.h"
#include "GameData/ItemData.h"
#include "GameData/PointData.h"

// A reward set; owns its points, items and cards.
class SetData {
 public:
  explicit SetData(int setId) : setId_(setId) {}
  virtual ~SetData();
  SetData(const SetData&) = delete;
  SetData& operator=(const SetData&) = delete;

  int getSetId() const { return setId_; }
  // The objects stay owned by the set.
  std::vector<PointData*> getPointList() const;
  std::vector<ItemData*> getItemList() const;
  std::vector<CardData*> getCardList() const;

  // One reward row: type 1 a point currency, 2 an item, 3 a card ("card id,subspecies number").
  // Ids that are not numbers and entries unknown to the master data add nothing.
  void addData(int type, const std::string& id, int count);

  struct Entry {
    int type;
    std::string id;
    int count;
  };
  // Rows as addData takes them, in order, with the items and cards of all of them read at once.
  void addEntries(const std::vector<Entry>& entries);

 private:
  int setId_;
  std::vector<std::unique_ptr<PointData>> points_;
  std::vector<std::unique_ptr<ItemData>> items_;
  std::vector<std::unique_ptr<CardData>> cards_;
};
