#include "GameData/GameDataTestEnv.h"

// Registered before main runs, so the files directory is set before any singleton asks for it.
static ::testing::Environment* const s_filesDir =
    ::testing::AddGlobalTestEnvironment(new testenv::FilesDirEnvironment());
