#include "Base/Settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "Base/Log.h"
#include "TempDir.h"

namespace {

std::string writeTemp(const std::string& name, const std::string& text) {
  std::string path = testenv::processTempDir() + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(SettingsTest, LoadsStringsAndKeepsOthersOnBadFile) {
  engine::Settings s;
  s.setString("keep", "1");
  EXPECT_TRUE(s.loadFile(writeTemp("settings_ok.json", R"({"a":"x","keep":"2"})")));
  EXPECT_EQ(s.getString("a"), "x");
  EXPECT_EQ(s.getString("keep"), "2");

  engine::setLogSink([](const std::string&) {});
  EXPECT_FALSE(s.loadFile(writeTemp("settings_bad.json", R"({"a":1})")));
  EXPECT_FALSE(s.loadFile(writeTemp("settings_broken.json", "{")));
  EXPECT_FALSE(s.loadFile("/nonexistent/settings.json"));
  engine::setLogSink(nullptr);
  EXPECT_EQ(s.getString("a"), "x");
  EXPECT_EQ(s.getString("missing", "fb"), "fb");
}

}  // namespace
