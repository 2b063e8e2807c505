// Linked into every test executable: ctest runs each case in its own process, in parallel, so each
// process gets its own app files directory below $TARVO_FILES_DIR, removed again at exit.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string g_processFilesDir;

void removeProcessFilesDir() {
  std::error_code ec;
  std::filesystem::remove_all(g_processFilesDir, ec);
}

const bool g_processFilesDirSet = [] {
  const char* base = std::getenv("TARVO_FILES_DIR");
  if (!base || !*base) return false;
  g_processFilesDir = std::string(base) + "/p" + std::to_string(getpid());
  setenv("TARVO_FILES_DIR", g_processFilesDir.c_str(), 1);
  std::atexit(removeProcessFilesDir);
  return true;
}();

}  // namespace
