#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testenv {

// A fresh directory per call below $TARVO_TEST_TMP (ctest runs every case in its own process, in
// parallel); "" when it cannot be made.
inline std::string makeTempDir(const std::string& tag) {
  const char* base = std::getenv("TARVO_TEST_TMP");
  std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path().string();
  std::filesystem::create_directories(root);
  std::string pattern = (root / (tag + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return "";
  return pattern;
}

// A fresh directory for one test, removed afterwards.
class TempDir {
 public:
  TempDir() : path_(makeTempDir("dl")) {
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
