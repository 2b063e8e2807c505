/*
 * Checks the guard on deleting storage directories against real directories on disk. It tries
 * paths that must be refused, then the keeping and cache directories themselves, while a file in a
 * neighbouring directory shows whether anything else was touched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Core/NativeBridge.h"
#include "Scene/Startup/StorageWipe.h"

// Only the app's own keeping and cache storage can be wiped; every other path is refused untouched.
TEST(StorageWipeTest, RemovesOnlyTheAppStorageDirectories) {
  const std::string keeping = NativeBridge::getKeepingStoragePath();
  const std::string cache = NativeBridge::getCacheStoragePath();
  ASSERT_FALSE(keeping.empty());
  // The path ends in a slash, so the first parent_path only drops that slash and the second goes
  // up a level.
  const std::filesystem::path files = std::filesystem::path(keeping).parent_path().parent_path();
  const std::filesystem::path other = files / "Other";
  std::filesystem::create_directories(other);
  std::ofstream(other / "keep.txt") << "x";

  // Includes paths that begin with an own directory but lead out of it or deeper into it, so a
  // matching prefix is not enough.
  for (const std::string& refused :
       {std::string(), std::string("/"), std::string("//"), std::string("KeepingData/"), std::string("./Caches"),
        files.string(), other.string(), keeping + "../", keeping + "../Other", cache + "Resources"}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(StorageWipe::isAppStorageDirectory(refused));
    EXPECT_FALSE(StorageWipe::removeAppStorageDirectory(refused));
  }
  EXPECT_TRUE(std::filesystem::exists(other / "keep.txt"));

  // The last entry is the cache path without its final slash, which must be accepted too.
  for (const std::string& own : {keeping, cache, cache.substr(0, cache.size() - 1)}) {
    SCOPED_TRACE(own);
    std::filesystem::create_directories(std::filesystem::path(own) / "deep");
    std::ofstream(std::filesystem::path(own) / "deep" / "file") << "x";
    EXPECT_TRUE(StorageWipe::removeAppStorageDirectory(own));
    EXPECT_FALSE(std::filesystem::exists(own));
    // Gone already: nothing to do, and that is no failure.
    EXPECT_TRUE(StorageWipe::removeAppStorageDirectory(own));
  }
  EXPECT_TRUE(std::filesystem::exists(other / "keep.txt"));
  std::filesystem::remove_all(other);
}
