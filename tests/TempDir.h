#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testenv {

// This test process's own temporary directory (below $TARVO_TEST_TMP, else the system's), made on first
// use and removed when the process exits; "" when it cannot be made. ctest runs every case in its own
// process, in parallel, and two checkouts may test at once, so nothing is written at a fixed name.
std::string processTempDir();

// A fresh directory per call below the process's temporary directory; "" when it cannot be made.
inline std::string makeTempDir(const std::string& tag) {
  const std::string root = processTempDir();
  if (root.empty()) return "";
  std::string pattern = root + "/" + tag + "-XXXXXX";
  if (!mkdtemp(pattern.data())) return "";
  return pattern;
}

// A fresh directory for one test, removed afterwards.
class TempDir {
 public:
  explicit TempDir(const std::string& tag = "dl") : path_(makeTempDir(tag)) {
    if (path_.empty()) ADD_FAILURE() << "no temporary directory";
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

 private:
  std::string path_;
};

}  // namespace testenv
