// Linked into every test executable: ctest runs each case in its own process, in parallel, so each
// process gets its own app files directory below $TARVO_FILES_DIR (a temporary one when that is unset)
// and its own temporary directory, both removed again at exit.
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempDir.h"

namespace {

std::string g_processFilesDir;
std::string g_processTempDir;

void removeProcessDirs() {
  std::error_code ec;
  if (!g_processFilesDir.empty()) std::filesystem::remove_all(g_processFilesDir, ec);
  if (!g_processTempDir.empty()) std::filesystem::remove_all(g_processTempDir, ec);
}

void removeAtExit() {
  static const bool registered = [] { return std::atexit(removeProcessDirs) == 0; }();
  (void)registered;
}

// A test binary run by hand, outside ctest, must not wipe or fill the user's own app files.
std::string makeOwnFilesDir() {
  const char* tmp = std::getenv("TARVO_TEST_TMP");
  std::error_code ec;
  const std::filesystem::path root = tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path(ec);
  if (root.empty()) return "";
  std::filesystem::create_directories(root, ec);
  std::string pattern = (root / ("f" + std::to_string(getpid()) + "-XXXXXX")).string();
  return mkdtemp(pattern.data()) ? pattern : "";
}

const bool g_processFilesDirSet = [] {
  const char* base = std::getenv("TARVO_FILES_DIR");
  g_processFilesDir = base && *base ? std::string(base) + "/p" + std::to_string(getpid()) : makeOwnFilesDir();
  if (g_processFilesDir.empty()) return false;
  setenv("TARVO_FILES_DIR", g_processFilesDir.c_str(), 1);
  removeAtExit();
  return true;
}();

}  // namespace

namespace testenv {

std::string processTempDir() {
  if (!g_processTempDir.empty()) return g_processTempDir;
  const char* base = std::getenv("TARVO_TEST_TMP");
  std::error_code ec;
  const std::filesystem::path root = base && *base ? std::filesystem::path(base)
                                                   : std::filesystem::temp_directory_path(ec);
  if (root.empty()) return "";
  std::filesystem::create_directories(root, ec);
  std::string pattern = (root / ("t" + std::to_string(getpid()) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return "";
  g_processTempDir = pattern;
  removeAtExit();
  return g_processTempDir;
}

}  // namespace testenv
