/*
 * Maps point types onto the medal, exp and gem counters, clamps the badge counters and keeps the
 * user id in a small key-value file. Load and save both take their path from getUserIdFilePath, so
 * they agree on one file, and an empty path stops either before the file is touched.
 */
#include "GameData/UserData.h"

#include <algorithm>

#include "Base/Log.h"
#include "Core/NativeBridge.h"
#include "Files/FileUtils.h"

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

// Clamping each counter keeps getNoticeNum, their sum, honest: -3 and 2 count as 0 + 2 = 2.
void UserData::setMessageCheckNum(int num) { messageCheckNum_ = std::max(0, num); }

void UserData::setFriendCheckNum(int num) { friendCheckNum_ = std::max(0, num); }

std::string UserData::getUserIdFilePath() {
  // The file name is appended directly, so the directory must already end with its separator.
  const std::string dir = NativeBridge::getKeepingStoragePath();
  // The bridge makes the keeping storage on the way.
  return dir.empty() ? "" : dir + USER_ID_FILE_NAME;
}

std::string UserData::loadMyUserId() {
  const std::string path = getUserIdFilePath();
  if (path.empty()) return "";
  const engine::ValueMap dict = engine::FileUtils::getInstance()->getValueMapFromFile(path);
  auto it = dict.find(USER_ID_KEY);
  return it == dict.end() ? std::string() : it->second.asString();
}

bool UserData::saveMyUserId(const std::string& id) {
  const std::string path = getUserIdFilePath();
  engine::ValueMap dict;
  dict[USER_ID_KEY] = engine::Value(id);
  if (path.empty() || !engine::FileUtils::getInstance()->writeToFile(dict, path)) {
    engine::log("UserData: cannot write the user-id file");
    return false;
  }
  return true;
}
