#pragma once

#include <string>

#include "GameData/GameDataType.h"
#include "GameData/UserDataLite.h"

// The local player's own state; the profile part comes first so its operations apply to the player.
class UserData : public UserDataLite {
 public:
  UserData() = default;

  int getMedal() const { return medal_; }
  void setMedal(int medal) { medal_ = medal; }
  int getExp() const { return exp_; }
  void setExp(int exp) { exp_ = exp; }
  int getGem() const { return gem_; }
  void setGem(int gem) { gem_ = gem; }

  // Unknown point types are ignored (set) or read as 0 (get).
  void setPoint(PointType type, int count);
  int getPoint(PointType type) const;

  int getTutorialStep() const { return tutorialStep_; }
  void setTutorialStep(int step) { tutorialStep_ = step; }
  int getOldUserId() const { return oldUserId_; }
  void setOldUserId(int oldUserId) { oldUserId_ = oldUserId; }
  bool isAgreementPolicy() const { return agreementPolicy_; }
  void setAgreementPolicyState(bool agreed) { agreementPolicy_ = agreed; }
  const std::string& getDeviceToken() const { return deviceToken_; }
  void setDeviceToken(const std::string& token) { deviceToken_ = token; }

  // Badge counters never go below 0.
  void setMessageCheckNum(int num);
  int getMessageCheckNum() const { return messageCheckNum_; }
  void setFriendCheckNum(int num);
  int getFriendCheckNum() const { return friendCheckNum_; }
  int getNoticeNum() const { return messageCheckNum_ + friendCheckNum_; }

  // The user-id file in the keeping storage; its directory is created when missing.
  static std::string getUserIdFilePath();
  // "" when the file or its key is missing.
  static std::string loadMyUserId();
  // Replaces the file; false when it could not be written (the id in memory stays in force).
  static bool saveMyUserId(const std::string& id);

  static const char* const USER_ID_FILE_NAME;
  static const char* const USER_ID_KEY;

 private:
  int medal_ = -1;
  int exp_ = -1;
  int gem_ = -1;
  int tutorialStep_ = TUTORIAL_STEP_NOT_REGISTERED;
  int oldUserId_ = -1;
  bool agreementPolicy_ = false;
  std::string deviceToken_;
  int messageCheckNum_ = 0;
  int friendCheckNum_ = 0;
};
