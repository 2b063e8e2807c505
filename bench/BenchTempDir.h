#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

// A new directory "<tag>-XXXXXX" below $TARVO_TEST_TMP, else the system's temporary directory; "" when it
// cannot be made.
inline std::string makeTempDir(const std::string& tag) {
  const char* base = std::getenv("TARVO_TEST_TMP");
  std::string dir = (std::filesystem::path(base && *base ? base : std::filesystem::temp_directory_path().string()) /
                     (tag + "-XXXXXX"))
                        .string();
  return mkdtemp(dir.data()) ? dir : "";
}

}  // namespace bench
