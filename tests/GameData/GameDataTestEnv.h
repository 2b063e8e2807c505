#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Native/JavaActivity.h"
#include "TempDir.h"

namespace testenv {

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
