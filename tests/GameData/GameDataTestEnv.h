#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Native/JavaActivity.h"

namespace testenv {

// A fresh directory per test process (ctest runs every case in its own process, in parallel).
inline std::string makeTempDir(const std::string& tag) {
  const char* base = std::getenv("TARVO_TEST_TMP");
  std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path().string();
  std::filesystem::create_directories(root);
  std::string pattern = (root / (tag + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return "";
  return pattern;
}

// Points the device's files directory at a temporary directory for the whole test process, so the
// keeping storage, the settings files and the database singleton all live there.
class FilesDirEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    dir_ = makeTempDir("gamedata");
    engine::JavaActivity::getInstance()->setFilesDir(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  static std::string keepingPath() { return engine::JavaActivity::getInstance()->getFilesDir() + "/KeepingData/"; }

 private:
  std::string dir_;
};

}  // namespace testenv
