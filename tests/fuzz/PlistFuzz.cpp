// A property-list file of the keeping storage (device id, user id, settings, cache info).
#include <fstream>

#include "Files/FileUtils.h"
#include "GameData/Download/ResourceManager.h"
#include "TempDir.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::writeInput("fuzz.plist", data, size);
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const engine::ValueMap map = files->getValueMapFromFile(path);
  files->getValueVectorFromFile(path);
  if (!map.empty()) {
    const std::string copy = testenv::processTempDir() + "/copy.plist";
    if (files->writeValueMapToFile(map, copy)) files->getValueMapFromFile(copy);
  }
  // The same bytes as cacheinfo.dat: names and times from outside input.
  const std::string cacheInfo = ResourceManager::getCacheInfoFilePath();
  if (!cacheInfo.empty()) {
    std::ofstream(cacheInfo, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (const auto& [name, time] : ResourceManager::loadCacheInfo()) {
      if (name.empty() || time < 0) fuzz::fail("cache info kept an entry that is no entry");
    }
  }
  return 0;
}
