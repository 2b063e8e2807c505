#include "GameData/GameDataManager.h"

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
