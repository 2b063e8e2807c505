#pragma once

#include <string>

#include "GameData/GameDataType.h"

// An amount of one point currency.
class PointData {
 public:
  PointData(PointType type, int count) : type_(type), count_(count) {}

  PointType getType() const { return type_; }
  int getCount() const { return count_; }
  // The currency's icon; "" for an unknown type.
  std::string getIconPath() const;

 private:
  PointType type_;
  int count_;
};
