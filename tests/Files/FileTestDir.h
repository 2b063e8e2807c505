#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Files/FileUtils.h"

// A fresh directory per test under the build's test-tmp folder, and a fresh FileUtils.
class FileTestDir : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("TARVO_TEST_TMP");
    std::filesystem::path root = base && *base ? base : ::testing::TempDir();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = (root / "files" / (std::string(info->test_suite_name()) + "." + info->name())).string() + "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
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
