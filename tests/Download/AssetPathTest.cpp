#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Download/DownloadFixture.h"
#include "Net/AssetPath.h"
#include "Net/ZipExtractor.h"

namespace {

using downloadtest::TempDir;
using downloadtest::ZipEntry;

TEST(AssetPathTest, AcceptsOnlyPlainRelativePaths) {
  struct Case {
    const char* path;
    bool safe;
  } cases[] = {
      {"a.png", true},        {"images/help/a.png", true},
      {"a..b/c", true},       {"", false},
      {"/etc/passwd", false}, {"../a", false},
      {"a/../../b", false},   {"a/..", false},
      {"./a", false},         {"a//b", false},
      {"a\\..\\b", false},    {"C:/x", false},
      {"a/", false},          {"..", false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::AssetPath::isSafeRelative(c.path), c.safe) << c.path;
  EXPECT_TRUE(engine::AssetPath::isSafeRelative("dir/", true));
  EXPECT_FALSE(engine::AssetPath::isSafeRelative("../", true));
  EXPECT_FALSE(engine::AssetPath::isSafeRelative(std::string("a\0b", 3)));
}

TEST(AssetPathTest, ResolveRefusesSymbolicLinksBelowTheStorage) {
  TempDir dir;
  std::filesystem::create_directories(dir / "store/sub");
  std::filesystem::create_directories(dir / "outside");
  ASSERT_EQ(symlink((dir / "outside").c_str(), (dir / "store/link").c_str()), 0);
  std::string out;
  EXPECT_TRUE(engine::AssetPath::resolve(dir / "store", "sub/new/file.png", &out));
  EXPECT_EQ(out, dir / "store/sub/new/file.png");
  EXPECT_FALSE(engine::AssetPath::resolve(dir / "store", "link/file.png", &out));
  EXPECT_FALSE(engine::AssetPath::resolve(dir / "store", "link", &out));
}

TEST(ZipExtractorTest, UnpacksIntoItsDirectory) {
  TempDir dir;
  downloadtest::writeZip(dir / "z.zip", {{"a/", ""}, {"a/one.png", "1"}, {"two.png", "22"}});
  std::string error;
  ASSERT_TRUE(engine::ZipExtractor::extract(dir / "z.zip", dir / "store", "card/x/", &error)) << error;
  EXPECT_EQ(downloadtest::readFile(dir / "store/card/x/a/one.png"), "1");
  EXPECT_EQ(downloadtest::readFile(dir / "store/card/x/two.png"), "22");
}

TEST(ZipExtractorTest, RefusesTheWholeArchiveForOneBadEntry) {
  struct Case {
    const char* what;
    ZipEntry bad;
  } cases[] = {
      {"parent", {"../evil.png", "x"}},          {"deep parent", {"a/../../../evil.png", "x"}},
      {"absolute", {"/tmp/evil.png", "x"}},      {"backslash", {"..\\evil.png", "x"}},
      {"symbolic link", {"link", "/etc", true}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    downloadtest::writeZip(dir / "z.zip", {{"good.png", "ok"}, c.bad});
    std::string error;
    EXPECT_FALSE(engine::ZipExtractor::extract(dir / "z.zip", dir / "store", "x/", &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir / "store/x/good.png")) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir / "evil.png")) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir / "store/evil.png")) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir / "store/x/link")) << c.what;
  }
}

TEST(ZipExtractorTest, DoesNotWriteThroughALinkAlreadyOnDisk) {
  TempDir dir;
  std::filesystem::create_directories(dir / "store/x");
  std::filesystem::create_directories(dir / "outside");
  ASSERT_EQ(symlink((dir / "outside").c_str(), (dir / "store/x/sub").c_str()), 0);
  downloadtest::writeZip(dir / "z.zip", {{"sub/evil.png", "x"}});
  std::string error;
  EXPECT_FALSE(engine::ZipExtractor::extract(dir / "z.zip", dir / "store", "x/", &error));
  EXPECT_FALSE(std::filesystem::exists(dir / "outside/evil.png"));
  EXPECT_FALSE(engine::ZipExtractor::extract(dir / "missing.zip", dir / "store", "", &error));
}

}  // namespace
