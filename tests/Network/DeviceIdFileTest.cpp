/*
 * Checks how NetworkClient keeps the device id in a file: where it lies, how a load tells a
 * missing file from a bad one, and that the id is not stored in plain text. The fixture hands
 * JavaActivity a temporary directory, under which the file is then kept. Most loads start with a
 * stale id, so a value left untouched would show.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Core/NativeBridge.h"
#include "Files/FileUtils.h"
#include "GameData/Network/NetworkClient.h"
#include "Native/JavaActivity.h"
#include "TempDir.h"

namespace {

class DeviceIdFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testenv::makeTempDir("device-id");
    ASSERT_FALSE(dir_.empty());
    ASSERT_TRUE(engine::JavaActivity::getInstance()->setFilesDir(dir_.string()));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

TEST_F(DeviceIdFileTest, PathIsTheKeepingStorageFollowedByTheFileName) {
  EXPECT_EQ(NetworkClient::getDeviceIdFilePath(), NativeBridge::getKeepingStoragePath() + "tI2PuxtQNKaQk36c");
}

TEST_F(DeviceIdFileTest, MissingFileIsAnEmptyIdAndSuccess) {
  std::string id = "stale";
  // No file yet is a normal state and counts as success, but the stale value must still be
  // cleared.
  EXPECT_TRUE(NetworkClient::loadDeviceId(id));
  EXPECT_EQ(id, "");
}

TEST_F(DeviceIdFileTest, FileWithoutTheKeyIsAFailure) {
  engine::ValueMap other;
  other["OTHER"] = engine::Value(std::string("x"));
  // A file that exists but lacks DEVICE_ID is a failure, unlike a missing file.
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(other, NetworkClient::getDeviceIdFilePath()));
  std::string id = "stale";
  EXPECT_FALSE(NetworkClient::loadDeviceId(id));
  EXPECT_EQ(id, "");
}

TEST_F(DeviceIdFileTest, RoundTripIsStoredEncrypted) {
  const std::string deviceId = "dev-4f1c2a9b-0001";
  ASSERT_TRUE(NetworkClient::saveDeviceId(deviceId));
  std::string id;
  EXPECT_TRUE(NetworkClient::loadDeviceId(id));
  EXPECT_EQ(id, deviceId);

  // Reads the raw file: the key name appears in plain text, the id must not.
  std::ifstream in(NetworkClient::getDeviceIdFilePath(), std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_NE(content.str().find("DEVICE_ID"), std::string::npos);
  EXPECT_EQ(content.str().find(deviceId), std::string::npos);

  // A later save replaces the id.
  ASSERT_TRUE(NetworkClient::saveDeviceId("second"));
  EXPECT_TRUE(NetworkClient::loadDeviceId(id));
  EXPECT_EQ(id, "second");
}

TEST_F(DeviceIdFileTest, AnIdThatDoesNotDecryptIsAFailure) {
  engine::ValueMap broken;
  broken["DEVICE_ID"] = engine::Value(std::string("not a cipher text"));
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(broken, NetworkClient::getDeviceIdFilePath()));
  std::string id = "stale";
  EXPECT_FALSE(NetworkClient::loadDeviceId(id));
  EXPECT_EQ(id, "");
}

TEST_F(DeviceIdFileTest, WithoutKeepingStorageNothingIsReadOrWritten) {
  engine::JavaActivity* activity = engine::JavaActivity::getInstance();
  // The storage path depends on this Java method; once it is gone the path is empty.
  activity->removeStaticMethod("getAppFilesDir", "()Ljava/lang/String;");
  std::string id = "stale";
  EXPECT_EQ(NetworkClient::getDeviceIdFilePath(), "");
  EXPECT_FALSE(NetworkClient::saveDeviceId("abc"));
  EXPECT_FALSE(NetworkClient::loadDeviceId(id));
  EXPECT_TRUE(id.empty());
  // With an empty path the bare file name would land in the working directory, so that place is
  // checked.
  EXPECT_FALSE(std::filesystem::exists(NetworkClient::DEVICE_ID_FILE_NAME));
  // The activity is shared, so the method is put back and the directory set again.
  activity->restoreDefaults();
  ASSERT_TRUE(activity->setFilesDir(dir_.string()));
}

}  // namespace
