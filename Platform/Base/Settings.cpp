/*
 * Keeps the settings in a map from key to string, filled from a JSON file on first use and
 * changeable from code afterwards. loadFile gathers the file's values apart and merges them only
 * once the whole file has passed.
 */
#include "Base/Settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Base/Log.h"
#include "Base/RapidJson.h"

namespace engine {

// isKnownKey walks to the closing nullptr, so new keys go before it.
const char* const Settings::KEYS[] = {
    "api_end_point", "data_server_url", "db_passphrase", "message_salt", "device_id_password", "card_file_salt",
    "official_site_url", nullptr,
};

Settings* Settings::getInstance() {
  // First use reads $TARVO_SETTINGS, or the shipped file.
  static Settings* instance = [] {
    auto* s = new Settings();
    const char* env = std::getenv("TARVO_SETTINGS");
    // An empty variable counts as unset. A failed load is only logged, leaving the map empty and
    // getString returning fallbacks.
    s->loadFile(env && *env ? std::string(env) : defaultFilePath());
    return s;
  }();
  return instance;
}

bool Settings::loadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log("Settings: cannot read %s", path.c_str());
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  rapidjson::Document doc;
  doc.Parse(text.c_str(), text.size());
  if (doc.HasParseError() || !doc.IsObject()) {
    log("Settings: %s is not a JSON object", path.c_str());
    return false;
  }
  // Collected here first, so that a bad value after several good ones leaves values_ untouched.
  std::map<std::string, std::string> read;
  for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
    // A key is its whole length: "db_passphrase\u0000x" must not stand for "db_passphrase".
    const std::string key(it->name.GetString(), it->name.GetStringLength());
    // Tested before the type, so an unknown key may hold a number or object without failing the
    // load.
    if (!isKnownKey(key)) {
      log("Settings: %s: a key that is not a setting is ignored", path.c_str());
      continue;
    }
    if (!it->value.IsString()) {
      log("Settings: %s: value of \"%s\" is not a string", path.c_str(), key.c_str());
      return false;
    }
    read[key] = std::string(it->value.GetString(), it->value.GetStringLength());
  }
  for (auto& kv : read) values_[kv.first] = kv.second;
  return true;
}

bool Settings::isKnownKey(const std::string& key) {
  for (const char* const* known = KEYS; *known; ++known) {
    if (key == *known) return true;
  }
  return false;
}

// A key set to an empty string returns that empty string, not the fallback.
std::string Settings::getString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool Settings::has(const std::string& key) const { return values_.count(key) != 0; }

// Accepts keys outside KEYS too; that list limits only files.
void Settings::setString(const std::string& key, const std::string& value) { values_[key] = value; }

void Settings::remove(const std::string& key) { values_.erase(key); }

std::string Settings::defaultFilePath() { return std::string(TARVO_SOURCE_DIR) + "/Resources/settings.json"; }

}  // namespace engine
