// A downloaded zip unpacked over a file already on disk: whatever the archive holds, a refused archive
// leaves that file as it was.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Net/ZipExtractor.h"
#include "TempDir.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string zip = fuzz::writeInput("fuzz.zip", data, size);
  const std::string storage = testenv::processTempDir() + "/store";
  std::error_code ec;
  std::filesystem::remove_all(storage, ec);
  std::filesystem::create_directories(storage + "/x/pics", ec);  // a directory of the store
  std::ofstream(storage + "/x/keep", std::ios::binary) << "kept";
  engine::ZipExtractor::Limits limits;
  limits.maxEntryCount = 64;
  limits.maxTotalSize = 1 << 20;
  std::string error;
  if (!engine::ZipExtractor::extract(zip, storage, "x/", &error, limits)) {
    std::ifstream in(storage + "/x/keep", std::ios::binary);
    std::ostringstream kept;
    kept << in.rdbuf();
    if (kept.str() != "kept") fuzz::fail("a refused archive changed a file on disk");
  }
  std::filesystem::remove_all(storage, ec);
  return 0;
}
