// A downloaded manifest: parsed, written back and read again, compared with itself.
#include <string>

#include "Net/Manifest.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Manifest manifest;
  if (!manifest.parse(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  engine::Manifest again;
  if (!again.parse(manifest.toJson())) fuzz::fail("a written manifest does not read back");
  if (!manifest.diff(again).empty()) fuzz::fail("a manifest differs from its own copy");
  engine::Manifest::compareVersions(manifest.getVersion(), manifest.getEngineVersion());
  return 0;
}
