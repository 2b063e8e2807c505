// A settings file: every setting read must come from a member of exactly that name.

#include <string>

#include "Base/Log.h"
#include "Base/RapidJson.h"
#include "Base/Settings.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::setLogSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  engine::Settings settings;
  if (!settings.loadFile(fuzz::writeInput("settings.json", data, size))) return 0;
  rapidjson::Document doc;
  // The length is passed because the input has no terminating null.
  doc.Parse(reinterpret_cast<const char*>(data), size);
  for (const char* const* key = engine::Settings::KEYS; *key; ++key) {
    if (!settings.has(*key)) continue;
    bool named = false;
    // The search goes on past a member of the right name with another value, so with a repeated
    // name either one may vouch for the setting.
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd() && !named; ++it) {
      named = std::string(it->name.GetString(), it->name.GetStringLength()) == *key && it->value.IsString() &&
              settings.getString(*key) == std::string(it->value.GetString(), it->value.GetStringLength());
    }
    if (!named) fuzz::fail("a setting was set by a member of another name");
  }
  return 0;
}
