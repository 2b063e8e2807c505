// A property-list file of the keeping storage (device id, user id, settings, cache info).
#include "Files/FileUtils.h"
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
  return 0;
}
