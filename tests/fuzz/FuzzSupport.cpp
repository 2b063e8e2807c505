/*
 * Writes fuzz inputs to disk and aborts with a message when a check fails.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "TempDir.h"
#include "fuzz/FuzzTarget.h"

namespace fuzz {

std::string writeInput(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = testenv::processTempDir() + "/" + name;
  // The unnamed stream closes at the semicolon, so the file is closed before its path is returned.
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
  return path;
}

void fail(const char* what) {
  std::fprintf(stderr, "fuzz target: %s\n", what);
  std::abort();
}

}  // namespace fuzz
