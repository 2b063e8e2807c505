#include "GameData/ConfigData.h"

const char* const ConfigData::CONFIG_FILE_NAME = "config.plist";
const char* const ConfigData::CONFIG_KEY_BGM = "bgm";
const char* const ConfigData::CONFIG_KEY_SE = "se";
const char* const ConfigData::CONFIG_KEY_PUSH = "push";
const char* const ConfigData::CONFIG_KEY_DUEL_SPEED = "speed";
const char* const ConfigData::CONFIG_KEY_CUTIN = "cutin";
