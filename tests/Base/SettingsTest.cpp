#include "Base/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Base/Log.h"
#include "Base/RapidJson.h"
#include "TempDir.h"

namespace {

std::string writeTemp(const std::string& name, const std::string& text) {
  std::string path = testenv::processTempDir() + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(SettingsTest, LoadsStringsAndKeepsOthersOnBadFile) {
  engine::Settings s;
  s.setString("message_salt", "1");
  EXPECT_TRUE(s.loadFile(writeTemp("settings_ok.json", R"({"api_end_point":"x","message_salt":"2"})")));
  EXPECT_EQ(s.getString("api_end_point"), "x");
  EXPECT_EQ(s.getString("message_salt"), "2");

  engine::setLogSink([](const std::string&) {});
  EXPECT_FALSE(s.loadFile(writeTemp("settings_bad.json", R"({"api_end_point":1})")));
  EXPECT_FALSE(s.loadFile(writeTemp("settings_broken.json", "{")));
  EXPECT_FALSE(s.loadFile(writeTemp("settings_array.json", R"(["db_passphrase"])")));
  EXPECT_FALSE(s.loadFile("/nonexistent/settings.json"));
  engine::setLogSink(nullptr);
  EXPECT_EQ(s.getString("api_end_point"), "x");
  EXPECT_EQ(s.getString("missing", "fb"), "fb");
}

TEST(SettingsTest, KeysAreTheirWholeLengthAndOnlyOursAreRead) {
  engine::Settings s;
  s.setString("db_passphrase", "kept");
  std::vector<std::string> lines;
  engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  // A NUL inside a key made it override the key before the NUL.
  EXPECT_TRUE(s.loadFile(writeTemp("settings_nul.json", R"({"db_passphrase\u0000x":"evil"})")));
  EXPECT_EQ(s.getString("db_passphrase"), "kept");
  EXPECT_FALSE(s.has(std::string("db_passphrase\0x", 15)));
  // Keys that are not settings are skipped, whatever their value.
  EXPECT_TRUE(s.loadFile(writeTemp("settings_other.json", R"({"surprise":{"a":1},"message_salt":"salt"})")));
  engine::setLogSink(nullptr);
  EXPECT_FALSE(s.has("surprise"));
  EXPECT_EQ(s.getString("message_salt"), "salt");
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_EQ(line.find("evil"), std::string::npos) << line;
}

TEST(SettingsTest, EveryShippedKeyIsASetting) {
  std::ifstream in(engine::Settings::defaultFilePath(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  rapidjson::Document doc;
  doc.Parse(text.str().c_str());
  ASSERT_TRUE(doc.IsObject());
  for (const auto& m : doc.GetObject()) {
    EXPECT_TRUE(engine::Settings::isKnownKey(m.name.GetString())) << m.name.GetString();
  }
}

}  // namespace
