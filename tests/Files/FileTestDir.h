#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Files/FileUtils.h"
#include "TempDir.h"

// A fresh directory per test in the process's temporary directory, and a fresh FileUtils.
class FileTestDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testenv::makeTempDir("files") + "/";
    ASSERT_NE(dir, "/");
    engine::FileUtils::destroyInstance();
    files = engine::FileUtils::getInstance();
  }
  void TearDown() override {
    engine::FileUtils::destroyInstance();
    std::filesystem::remove_all(dir);
  }

  std::string dir;
  engine::FileUtils* files = nullptr;
};
