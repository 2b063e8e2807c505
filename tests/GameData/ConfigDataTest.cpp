/*
 * Checks how the settings and the user id survive in property list files in the keeping storage
 * directory. The fixture removes both files before each test, so a test sees only what it writes
 * itself. Some files are written through the classes under test and others directly, which allows
 * partial, foreign and damaged content to be tried.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Base/Log.h"
#include "Core/NativeBridge.h"
#include "Files/FileUtils.h"
#include "GameData/ConfigData.h"
#include "GameData/UserData.h"

namespace fs = std::filesystem;

namespace {

// File paths are made by plain concatenation, so the directory must already end with a separator.
// The check for an empty directory comes before the deletions because they would otherwise act on
// the working directory.
class KeepingStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = NativeBridge::getKeepingStoragePath();
    ASSERT_FALSE(dir_.empty());
    fs::remove(dir_ + "config.plist");
    // remove_all is needed because the user id test leaves a non-empty directory under this name,
    // which plain remove would refuse to delete.
    fs::remove_all(dir_ + UserData::USER_ID_FILE_NAME);
  }
  std::string configPath() const { return dir_ + "config.plist"; }
  // Reads in binary mode for an exact comparison; a file that cannot be opened gives an empty
  // string.
  static std::string bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::string dir_;
};

TEST_F(KeepingStorageTest, MissingSettingsAreWrittenWithDefaults) {
  ConfigData config;
  config.load();
  const engine::ValueMap dict = engine::FileUtils::getInstance()->getValueMapFromFile(configPath());
  ASSERT_EQ(dict.size(), 5u);
  for (const char* key : {"bgm", "se", "push", "cutin"}) {
    EXPECT_EQ(dict.at(key).getType(), engine::Value::Type::BOOLEAN) << key;
    EXPECT_TRUE(dict.at(key).asBool()) << key;
  }
  // Either floating-point type is accepted; only the value matters to the settings.
  EXPECT_TRUE(dict.at("speed").getType() == engine::Value::Type::DOUBLE ||
              dict.at("speed").getType() == engine::Value::Type::FLOAT);
  EXPECT_FLOAT_EQ(dict.at("speed").asFloat(), 1.0f);
}

TEST_F(KeepingStorageTest, PartialSettingsKeepOtherFieldsAndTheFile) {
  engine::ValueMap only;
  only["speed"] = engine::Value(2.0);
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(only, configPath()));
  const std::string before = bytes(configPath());
  ConfigData config;
  // Set to false before loading so that a kept field can be told apart from one reset to its
  // default of true.
  config.enablePlaySe(false);
  config.load();
  EXPECT_FLOAT_EQ(config.getDuelSpeed(), 2.0f);
  EXPECT_TRUE(config.isPlayBgm());
  EXPECT_FALSE(config.isPlaySe());  // absent key: the field stays as it was
  EXPECT_TRUE(config.isReceivePush());
  EXPECT_TRUE(config.isPlayCutin());
  // Loading a partial file must not fill in the absent keys on disk.
  EXPECT_EQ(bytes(configPath()), before);
}

TEST_F(KeepingStorageTest, SavedSettingsLoadBackAndCorruptFileIsReplaced) {
  ConfigData saved;
  saved.enablePlayBgm(false);
  saved.enableReceivePush(false);
  saved.setDuelSpeed(2.0f);
  ASSERT_TRUE(saved.save());
  ConfigData loaded;
  loaded.load();
  EXPECT_FALSE(loaded.isPlayBgm());
  EXPECT_TRUE(loaded.isPlaySe());
  EXPECT_FALSE(loaded.isReceivePush());
  EXPECT_FLOAT_EQ(loaded.getDuelSpeed(), 2.0f);

  // The temporary stream is closed at the end of this statement, so the truncated text is on disk
  // before load reads it.
  std::ofstream(configPath(), std::ios::trunc) << "<plist><dict><key>bgm";
  // Swallows log output while the damaged file is read; the sink is reset right after the load.
  engine::setLogSink([](const std::string&) {});
  ConfigData fresh;
  fresh.load();
  engine::setLogSink(nullptr);
  EXPECT_TRUE(fresh.isPlayBgm());
  EXPECT_EQ(engine::FileUtils::getInstance()->getValueMapFromFile(configPath()).size(), 5u);
}

TEST_F(KeepingStorageTest, UserIdFileRoundTripAndFailedWrite) {
  EXPECT_EQ(UserData::getUserIdFilePath(), dir_ + "fQGSvWCe43zeczeS");
  EXPECT_EQ(UserData::loadMyUserId(), "");
  ASSERT_TRUE(UserData::saveMyUserId("123456789"));
  EXPECT_EQ(UserData::loadMyUserId(), "123456789");
  const engine::ValueMap dict = engine::FileUtils::getInstance()->getValueMapFromFile(UserData::getUserIdFilePath());
  // The id consists of digits but must be stored as a string, not as a number.
  EXPECT_EQ(dict.at("USER_ID").getType(), engine::Value::Type::STRING);

  // A readable file without the USER_ID key counts as having no id.
  engine::ValueMap other;
  other["OTHER"] = engine::Value("x");
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(other, UserData::getUserIdFilePath()));
  EXPECT_EQ(UserData::loadMyUserId(), "");

  // A directory in the file's place cannot be replaced: the caller hears of it.
  fs::remove(UserData::getUserIdFilePath());
  // The child entry keeps the directory from being empty, so a simple remove or rename cannot
  // clear it out of the way.
  fs::create_directories(UserData::getUserIdFilePath() + "/blocker");
  std::string logs;
  // The sink holds a reference to the local string, so it has to be reset before the test returns.
  engine::setLogSink([&logs](const std::string& line) { logs += line; });
  EXPECT_FALSE(UserData::saveMyUserId("42"));
  engine::setLogSink(nullptr);
  EXPECT_NE(logs.find("cannot write the user-id file"), std::string::npos);
}

}  // namespace
