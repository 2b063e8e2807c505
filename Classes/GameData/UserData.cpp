#include "GameData/UserData.h"

#include <algorithm>

const char* const UserData::USER_ID_FILE_NAME = "fQGSvWCe43zeczeS";
const char* const UserData::USER_ID_KEY = "USER_ID";

void UserData::setPoint(PointType type, int count) {
  switch (type) {
    case POINT_TYPE_MEDAL:
      medal_ = count;
      break;
    case POINT_TYPE_EXP:
      exp_ = count;
      break;
    case POINT_TYPE_GEM:
      gem_ = count;
      break;
    default:
      break;
  }
}

int UserData::getPoint(PointType type) const {
  switch (type) {
    case POINT_TYPE_MEDAL:
      return medal_;
    case POINT_TYPE_EXP:
      return exp_;
    case POINT_TYPE_GEM:
      return gem_;
    default:
      return 0;
  }
}

void UserData::setMessageCheckNum(int num) { messageCheckNum_ = std::max(0, num); }

void UserData::setFriendCheckNum(int num) { friendCheckNum_ = std::max(0, num); }
