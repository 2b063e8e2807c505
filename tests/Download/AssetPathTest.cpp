/*
 * Checks which relative paths AssetPath accepts and what ZipExtractor leaves on disk. The path
 * cases call AssetPath directly, while the archive cases write a zip into a fresh TempDir, extract
 * it into a store directory beside it and then read the files back. A refused archive must return
 * false and leave the store's earlier files as they were. Links point to a sibling of the store,
 * so a write that followed one would appear there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Download/DownloadFixture.h"
#include "Net/AssetPath.h"
#include "Net/ZipExtractor.h"

namespace {

using downloadtest::TempDir;
using downloadtest::ZipEntry;

// Dots matter as a whole path segment: "a..b/c" passes because "a..b" is an ordinary name, while
// "a/.." is refused although it would lead back to the start.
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
  // The second argument permits a trailing slash, the form of a zip directory entry. "dir/" passes
  // with it, "a/" in the table fails without it, and "../" fails either way.
  EXPECT_TRUE(engine::AssetPath::isSafeRelative("dir/", true));
  EXPECT_FALSE(engine::AssetPath::isSafeRelative("../", true));
  // The explicit length keeps the NUL byte; built from the bare literal, the string would be just
  // "a" and pass.
  EXPECT_FALSE(engine::AssetPath::isSafeRelative(std::string("a\0b", 3)));
}

TEST(AssetPathTest, ResolveRefusesSymbolicLinksBelowTheStorage) {
  TempDir dir;
  std::filesystem::create_directories(dir / "store/sub");
  std::filesystem::create_directories(dir / "outside");
  // Without the link, "link/file.png" would be an ordinary new path, so the test stops here if it
  // can't be made.
  ASSERT_EQ(symlink((dir / "outside").c_str(), (dir / "store/link").c_str()), 0);
  std::string out;
  // "new" and the file don't exist yet, so resolve has to accept missing components.
  EXPECT_TRUE(engine::AssetPath::resolve(dir / "store", "sub/new/file.png", &out));
  EXPECT_EQ(out, dir / "store/sub/new/file.png");
  // The link is refused both as a directory on the way and, next, as the last component.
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
    // The good entry comes first, so unpacking straight into place would leave good.png behind
    // before the bad entry was met.
    downloadtest::writeZip(dir / "z.zip", {{"good.png", "ok"}, c.bad});
    std::string error;
    EXPECT_FALSE(engine::ZipExtractor::extract(dir / "z.zip", dir / "store", "x/", &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir / "store/x/good.png")) << c.what;
    // From store/x/, "a/../../../evil.png" climbs to the temporary directory itself, while
    // "../evil.png" ends in store/, checked next.
    EXPECT_FALSE(std::filesystem::exists(dir / "evil.png")) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir / "store/evil.png")) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir / "store/x/link")) << c.what;
  }
}

// A name that is a file in one place and a directory in another could only fail once files were being
// moved: the archive is refused before anything moves.
TEST(ZipExtractorTest, FileAndDirectoryOfOneNameRefuseTheWholeArchive) {
  // The first three rows clash within the archive, the last two with what the store already holds.
  // one.txt leads each row because it would be replaced first.
  struct Case {
    const char* what;
    std::vector<ZipEntry> entries;
  } cases[] = {
      {"file, then files below it", {{"one.txt", "new"}, {"d", "file"}, {"d/x", "y"}}},
      {"files below, then the file", {{"one.txt", "new"}, {"d/x", "y"}, {"d", "file"}}},
      {"directory entry and file", {{"one.txt", "new"}, {"d/", ""}, {"d", "file"}}},
      {"file over a directory of the store", {{"one.txt", "new"}, {"pics", "file"}}},
      {"directory over a file of the store", {{"one.txt", "new"}, {"old.txt/x", "y"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::filesystem::create_directories(dir / "store/x/pics");
    downloadtest::writeFile(dir / "store/x/pics/a.png", "pic");
    downloadtest::writeFile(dir / "store/x/one.txt", "old");
    downloadtest::writeFile(dir / "store/x/old.txt", "kept");
    downloadtest::writeZip(dir / "z.zip", c.entries);
    std::string error;
    EXPECT_FALSE(engine::ZipExtractor::extract(dir / "z.zip", dir / "store", "x/", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(downloadtest::readFile(dir / "store/x/one.txt"), "old");
    EXPECT_EQ(downloadtest::readFile(dir / "store/x/pics/a.png"), "pic");
    EXPECT_EQ(downloadtest::readFile(dir / "store/x/old.txt"), "kept");
    EXPECT_FALSE(std::filesystem::exists(dir / "store/x/d"));
    // The three files are pics/a.png, one.txt and old.txt, all written above.
    std::size_t files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "store")) files += e.is_regular_file();
    EXPECT_EQ(files, 3u);  // no unpacked or moved-aside files left behind
  }

  // Replacing files leaves nothing beside them.
  TempDir dir;
  // An empty target prefix unpacks into the store itself, which then holds one.txt and d/x.
  downloadtest::writeFile(dir / "store/one.txt", "old");
  downloadtest::writeZip(dir / "z.zip", {{"one.txt", "new"}, {"d/x", "y"}});
  std::string error;
  ASSERT_TRUE(engine::ZipExtractor::extract(dir / "z.zip", dir / "store", "", &error)) << error;
  EXPECT_EQ(downloadtest::readFile(dir / "store/one.txt"), "new");
  std::size_t entries = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "store")) entries += e.is_regular_file();
  EXPECT_EQ(entries, 2u);
}

// The entry name is plain here; it is the existing directory link "sub" that must stop the
// extraction.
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
