/*
 * Saves the player's settings as a property list and loads them back over the current values.
 * load() calls save() when it finds no entries, so a first start leaves a file with the defaults
 * behind.
 */
#include "GameData/ConfigData.h"

#include "Base/Log.h"
#include "Core/NativeBridge.h"
#include "Files/FileUtils.h"

// The key names are part of the saved format: after renaming one, load() would no longer find the
// value in existing files.
const char* const ConfigData::CONFIG_FILE_NAME = "config.plist";
const char* const ConfigData::CONFIG_KEY_BGM = "bgm";
const char* const ConfigData::CONFIG_KEY_SE = "se";
const char* const ConfigData::CONFIG_KEY_PUSH = "push";
const char* const ConfigData::CONFIG_KEY_DUEL_SPEED = "speed";
const char* const ConfigData::CONFIG_KEY_CUTIN = "cutin";

bool ConfigData::save() const {
  const std::string dir = NativeBridge::getKeepingStoragePath();
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // A missing directory is created here, so callers need not prepare it.
  if (dir.empty() || (!files->isDirectoryExist(dir) && !files->createDirectory(dir))) {
    engine::log("ConfigData: no keeping storage to save the settings in");
    return false;
  }
  engine::ValueMap dict;
  dict[CONFIG_KEY_BGM] = engine::Value(playBgm_);
  dict[CONFIG_KEY_SE] = engine::Value(playSe_);
  dict[CONFIG_KEY_PUSH] = engine::Value(receivePush_);
  dict[CONFIG_KEY_DUEL_SPEED] = engine::Value(duelSpeed_);
  dict[CONFIG_KEY_CUTIN] = engine::Value(playCutin_);
  // The name is appended directly, so the storage path must end with a separator.
  return files->writeToFile(dict, dir + CONFIG_FILE_NAME);
}

void ConfigData::load() {
  const std::string dir = NativeBridge::getKeepingStoragePath();
  if (dir.empty()) return;
  const engine::ValueMap dict = engine::FileUtils::getInstance()->getValueMapFromFile(dir + CONFIG_FILE_NAME);
  if (dict.empty()) {
    save();
    return;
  }
  // Returns a pointer into dict, or null for an absent key. A file holding only "speed" thus
  // changes the duel speed and leaves the other four settings alone.
  auto read = [&dict](const char* key) -> const engine::Value* {
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : &it->second;
  };
  if (const engine::Value* v = read(CONFIG_KEY_BGM)) playBgm_ = v->asBool();
  if (const engine::Value* v = read(CONFIG_KEY_SE)) playSe_ = v->asBool();
  if (const engine::Value* v = read(CONFIG_KEY_PUSH)) receivePush_ = v->asBool();
  if (const engine::Value* v = read(CONFIG_KEY_DUEL_SPEED)) duelSpeed_ = v->asFloat();
  if (const engine::Value* v = read(CONFIG_KEY_CUTIN)) playCutin_ = v->asBool();
}
