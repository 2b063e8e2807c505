#pragma once

#include <map>
#include <string>

namespace engine {

// The project's settings: secrets and paths that must not be built into the code.
// Read once from a JSON object of string values. Values are never logged.
class Settings {
 public:
  // The process-wide settings; the first call loads $TARVO_SETTINGS or, when unset, the shipped file.
  static Settings* getInstance();

  // The keys a settings file may set, ending with nullptr; the file's other keys are ignored.
  static const char* const KEYS[];
  static bool isKnownKey(const std::string& key);

  // Loads the file; keys already set stay unless the file names them. Returns false when the
  // file is missing or is not a JSON object of strings (nothing is changed then).
  bool loadFile(const std::string& path);

  // The value of a key, or the fallback when the key is not set.
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  bool has(const std::string& key) const;
  void setString(const std::string& key, const std::string& value);
  void remove(const std::string& key);

  // Path of the settings file shipped with the project.
  static std::string defaultFilePath();

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace engine
