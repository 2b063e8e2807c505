/*
 * Checks how command-line arguments become HostOptions and how these take effect. parse() fills an
 * options object or returns false with a message, and apply() then writes the server URLs to the
 * settings and, with --fresh, deletes the app's stored data. The settings are shared by the whole
 * process, so the test that applies options puts the old URLs back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Base/Settings.h"
#include "Host/HostOptions.h"
#include "Native/JavaActivity.h"

using engine::HostOptions;

namespace {

TEST(HostOptionsTest, ParsesEveryOption) {
  HostOptions o;
  std::string error;
  ASSERT_TRUE(HostOptions::parse({"--server", "http://10.0.0.2:9000/api", "--data", "https://cdn.example/", "--fresh",
                                  "--until", "TitleScene", "--frames", "120", "--script", "my.txt", "--pictures", "pics"},
                                 o, error))
      << error;
  EXPECT_EQ(o.server, "http://10.0.0.2:9000/api/");  // the API paths are appended to it
  EXPECT_EQ(o.data, "https://cdn.example/");
  EXPECT_TRUE(o.fresh);
  EXPECT_EQ(o.until, "TitleScene");
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.script, "my.txt");
  EXPECT_EQ(o.pictures, "pics");

  // The same object still holds the values of the first parse, so an empty argument list must
  // reset each field to its default.
  ASSERT_TRUE(HostOptions::parse({}, o, error));
  EXPECT_EQ(o.until, "");  // no target: the run ends with the script
  EXPECT_EQ(o.frames, HostOptions::DEFAULT_FRAMES);
  EXPECT_TRUE(o.server.empty());
  EXPECT_FALSE(o.fresh);
}

TEST(HostOptionsTest, RefusesBadOptionsAndValues) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"abc"}, "unknown option \"abc\""},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "positive whole number"},
      {{"--frames", "-5"}, "positive whole number"},
      {{"--frames", "12x"}, "positive whole number"},
      {{"--frames", "99999999999999999999"}, "positive whole number"},
      {{"--server", "127.0.0.1:8080"}, "http:// or https:// URL"},
      {{"--server", "file:///etc/passwd"}, "http:// or https:// URL"},
      {{"--data", "http://"}, "http:// or https:// URL"},
      {{"--until", ""}, "--until needs a value"},
      {{"--until"}, "--until needs a value"},
      {{"--pictures"}, "--pictures needs a value"},
  };
  for (const auto& [args, message] : cases) {
    HostOptions o;
    std::string error;
    EXPECT_FALSE(HostOptions::parse(args, o, error)) << args[0];
    EXPECT_NE(error.find(message), std::string::npos) << args[0] << ": " << error;
  }
}

TEST(HostOptionsTest, ApplyPointsTheSettingsAtTheServersAndFreshEmptiesOnlyTheAppsData) {
  namespace fs = std::filesystem;
  engine::Settings* settings = engine::Settings::getInstance();
  // Kept to be restored at the end, since later tests in this process read the same settings.
  const std::string api = settings->getString("api_end_point");
  const std::string data = settings->getString("data_server_url");

  const fs::path files = engine::JavaActivity::getInstance()->getFilesDir();
  // With an empty path the names below would be relative, and the deletion would hit the working
  // directory, so the test stops here.
  ASSERT_FALSE(files.empty());
  fs::create_directories(files / "KeepingData");
  fs::create_directories(files / "Caches/Resources");
  // Each stream is a temporary that closes at the end of its statement, so the files are written
  // before apply() runs.
  std::ofstream(files / "KeepingData/user_id") << "1";
  std::ofstream(files / "Caches/Resources/a.png") << "x";
  std::ofstream(files / "other.txt") << "kept";

  HostOptions o;
  std::string error;
  ASSERT_TRUE(HostOptions::parse({"--server", "http://127.0.0.1:1/api/", "--data", "http://127.0.0.1:2/", "--fresh"},
                                 o, error));
  ASSERT_TRUE(o.apply(error)) << error;
  EXPECT_EQ(settings->getString("api_end_point"), "http://127.0.0.1:1/api/");
  EXPECT_EQ(settings->getString("data_server_url"), "http://127.0.0.1:2/");
  EXPECT_FALSE(fs::exists(files / "KeepingData"));
  EXPECT_FALSE(fs::exists(files / "Caches"));
  // The files directory itself is not wiped: only the two folders of the app go, and a file beside
  // them stays.
  EXPECT_TRUE(fs::exists(files / "other.txt"));
  settings->setString("api_end_point", api);
  settings->setString("data_server_url", data);
}

}  // namespace
