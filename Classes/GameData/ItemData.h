#pragma once

#include <string>

#include "GameData/GameDataType.h"

// An item of the master data, with the amount held or granted.
class ItemData {
 public:
  ItemData() = default;
  ItemData(int id, ItemType type, const std::string& value, const std::string& name, const std::string& explain,
           const std::string& iconPath, int count)
      : id_(id), type_(type), value_(value), name_(name), explain_(explain), iconPath_(iconPath), count_(count) {}
  ItemData(const ItemData&) = default;
  ItemData& operator=(const ItemData&) = default;

  int getId() const { return id_; }
  ItemType getType() const { return type_; }
  const std::string& getValue() const { return value_; }
  const std::string& getName() const { return name_; }
  const std::string& getExplain() const { return explain_; }
  const std::string& getIconPath() const { return iconPath_; }
  int getCount() const { return count_; }
  void setCount(int count) { count_ = count; }

 private:
  int id_ = 0;
  ItemType type_ = ITEM_TYPE_NONE;
  std::string value_;
  std::string name_;
  std::string explain_;
  std::string iconPath_;
  int count_ = 0;
};
