#pragma once

#include "GameData/ConfigData.h"
#include "GameData/UrlData.h"
#include "GameData/UserData.h"

// Process-wide holder of the player's state, settings and server URLs.
class GameDataManager {
 public:
  static GameDataManager* getInstance();
  static void destroyInstance();

  virtual ~GameDataManager() = default;

  // Callers change the members in place.
  UserData* getUserData() { return &userData_; }
  ConfigData* getConfigData() { return &configData_; }
  UrlData* getUrlData() { return &urlData_; }

  // Music and sound-effect volumes full or silent, as the settings say.
  void reflectConfigData();

 private:
  GameDataManager() = default;

  UserData userData_;
  ConfigData configData_;
  UrlData urlData_;
};
