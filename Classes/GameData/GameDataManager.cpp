#include "GameData/GameDataManager.h"

#include "Core/SoundManager.h"

namespace {
GameDataManager* s_instance = nullptr;
}

GameDataManager* GameDataManager::getInstance() {
  if (!s_instance) s_instance = new GameDataManager();
  return s_instance;
}

void GameDataManager::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

void GameDataManager::reflectConfigData() {
  SoundManager* sound = SoundManager::getInstance();
  if (!sound) return;
  sound->setBgmVolume(configData_.isPlayBgm() ? 1.0f : 0.0f);
  sound->setSeVolume(configData_.isPlaySe() ? 1.0f : 0.0f);
}
