/*
 * Runs ResourceManager against a temporary directory, covering manifest files, asset merging, the
 * record of cache times and the purge that reads it. The fixture points the files directory and
 * the data server URL at known values first, because the paths and package URLs expected below are
 * built from them. The manifest tests work on small JSON documents or files written in place. The
 * cache tests save a record, load it back and then purge, checking both the disk and what remains
 * of the record. Log output goes through a global sink, which the tests that replace it put back
 * before they end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>

#include "Base/Log.h"
#include "Download/DownloadFixture.h"
#include "Files/FileUtils.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataManager.h"
#include "Native/JavaActivity.h"

namespace {

using downloadtest::readFile;
using downloadtest::TempDir;
using downloadtest::writeFile;
namespace fs = std::filesystem;

class ResourceManagerTest : public ::testing::Test {
 protected:
  // Both settings live in singletons that outlast a test, so they are set again for each one;
  // otherwise paths would still point into the previous test's directory.
  void SetUp() override {
    engine::JavaActivity::getInstance()->setFilesDir(tmp / "files");
    GameDataManager::getInstance()->getUrlData()->setDataServerUrl("http://data.example/");
  }

  // The caller owns the document. Parse errors are not reported here, so the JSON passed in has to
  // be valid.
  static std::unique_ptr<ResourceManager::ManifestDocument> parse(const char* json) {
    auto doc = std::make_unique<ResourceManager::ManifestDocument>();
    doc->Parse(json);
    return doc;
  }

  std::string root() const { return ResourceManager::getDownloadResourceStrageRootPath(); }

  // GoogleTest builds a new fixture object per test, so each test starts with its own directory.
  TempDir tmp;
};

TEST_F(ResourceManagerTest, PlainManifestAndPaths) {
  EXPECT_EQ(root(), tmp / "files/Caches/Resources/");
  EXPECT_EQ(ResourceManager::getOriginManifestFilePath("sounds"),
            tmp / "files/Caches/Manifests/sounds/project.manifest");
  EXPECT_EQ(ResourceManager::getResourceManifestFilePath("images/help"),
            tmp / "files/Caches/Resources/images/help/project.manifest");

  ResourceManager::createOriginManifestFile("sounds");
  auto doc = ResourceManager::loadManifest(ResourceManager::getOriginManifestFilePath("sounds"));
  ASSERT_TRUE(doc);
  EXPECT_STREQ((*doc)["packageUrl"].GetString(), "http://data.example/Resources/sounds/");
  EXPECT_STREQ((*doc)["remoteVersionUrl"].GetString(), "http://data.example/Resources/sounds/version.manifest");
  EXPECT_STREQ((*doc)["remoteManifestUrl"].GetString(), "http://data.example/Resources/sounds/project.manifest");
  EXPECT_STREQ((*doc)["version"].GetString(), "0.0.0");
  EXPECT_TRUE((*doc)["assets"].IsObject());
  // The storage path is the part of packageUrl after "/Resources/" without the closing slash, so
  // ".../Resources/sounds/" gives "sounds".
  EXPECT_EQ(ResourceManager::getManifestStoragePath(*doc), "sounds");
  // Written compact, members in order.
  EXPECT_EQ(readFile(ResourceManager::getOriginManifestFilePath("sounds")).rfind("{\"packageUrl\":", 0), 0u);

  // An existing origin manifest is kept.
  writeFile(ResourceManager::getOriginManifestFilePath("sounds"), R"({"version":"9","assets":{}})");
  // The file now says version 9. A second create that overwrote it would bring back 0.0.0 and lose
  // the recorded state.
  ResourceManager::createOriginManifestFile("sounds");
  EXPECT_STREQ(
      (*ResourceManager::loadManifest(ResourceManager::getOriginManifestFilePath("sounds")))["version"].GetString(),
      "9");
}

TEST_F(ResourceManagerTest, LoadSaveAndRemoveEdges) {
  const std::string path = tmp / "m/project.manifest";
  // Empty text, truncated JSON and a valid array are all refused: a manifest must have an object
  // at its root.
  for (const char* text : {"", "{", "[1]"}) {
    writeFile(path, text);
    EXPECT_FALSE(ResourceManager::loadManifest(path)) << text;
  }
  EXPECT_FALSE(ResourceManager::loadManifest(tmp / "none"));
  auto doc = parse(R"({"assets":{}})");
  EXPECT_FALSE(ResourceManager::saveManifest("", doc.get()));
  EXPECT_FALSE(ResourceManager::saveManifest(path, nullptr));
  // Neither "new" nor "new/dir" exists yet, so saving has to create the parent directories itself.
  EXPECT_TRUE(ResourceManager::saveManifest(tmp / "new/dir/project.manifest", doc.get()));
  EXPECT_TRUE(ResourceManager::removeManifest(tmp / "new/dir/project.manifest"));
  // The first call deleted the file, so the second has nothing to remove and reports false.
  EXPECT_FALSE(ResourceManager::removeManifest(tmp / "new/dir/project.manifest"));
  EXPECT_FALSE(ResourceManager::removeManifest(""));
}

TEST_F(ResourceManagerTest, MergeAndRemoveAssets) {
  auto source = parse(R"({"packageUrl":"http://h/Resources/images/event/x/",
      "assets":{"a.png":{"md5":"1","compressed":false,"size":3},"b.png":{"md5":"2"}}})");
  auto images = parse(R"({"packageUrl":"http://h/Resources/images/","assets":{"event/x/a.png":{"md5":"0"}}})");
  // The source lies below the target's URL, so the difference "event/x/" is put before each name.
  // a.png becomes event/x/a.png and replaces digest 0 with 1, while b.png is added, which makes
  // two members.
  ASSERT_TRUE(ResourceManager::mergeManifest(source.get(), images.get()));
  const auto& assets = (*images)["assets"];
  EXPECT_EQ(assets.MemberCount(), 2u);
  EXPECT_STREQ(assets["event/x/a.png"]["md5"].GetString(), "1");
  EXPECT_FALSE(assets["event/x/a.png"].HasMember("size"));  // only md5 and compressed are copied
  EXPECT_STREQ(assets["event/x/b.png"]["md5"].GetString(), "2");

  // Same directory: names unchanged. Unrelated or lookalike directories: nothing merged.
  auto same = parse(R"({"packageUrl":"http://h/Resources/images/event/x/","assets":{}})");
  EXPECT_TRUE(ResourceManager::mergeManifest(source.get(), same.get()));
  EXPECT_TRUE((*same)["assets"].HasMember("a.png"));
  // "images/ev/" shares leading letters with "images/event/x/" but is not a parent directory, and
  // "event/" matches only a middle part of the path. A refused merge must leave the target's
  // assets empty.
  for (const char* url : {"http://h/Resources/sounds/", "http://h/Resources/images/ev/", "http://h/Resources/event/"}) {
    auto other = parse((std::string(R"({"packageUrl":")") + url + R"(","assets":{}})").c_str());
    EXPECT_FALSE(ResourceManager::mergeManifest(source.get(), other.get())) << url;
    EXPECT_EQ((*other)["assets"].MemberCount(), 0u) << url;
  }
  // A target without an assets object is refused even though its directory would match.
  auto noAssets = parse(R"({"packageUrl":"http://h/Resources/images/"})");
  EXPECT_FALSE(ResourceManager::mergeManifest(source.get(), noAssets.get()));

  auto card = parse(R"({"packageUrl":"http://h/Resources/card/","assets":{"a/b/h.zip":{"md5":"1"},"c/d/k.zip":{}}})");
  // Names are given relative to the download root, so the manifest's own "card/" is taken off
  // before the lookup. The "sounds/" name belongs to another directory and must not touch
  // c/d/k.zip, and a name that is not listed is ignored.
  ResourceManager::removeAssets(card.get(), {"card/a/b/h.zip", "sounds/c/d/k.zip", "card/none.zip"});
  EXPECT_FALSE((*card)["assets"].HasMember("a/b/h.zip"));
  EXPECT_TRUE((*card)["assets"].HasMember("c/d/k.zip"));
}

TEST_F(ResourceManagerTest, CacheInfoRoundTripAndOldCachePurge) {
  // The clock is read once so that the saved times and the expected ones agree exactly.
  const long now = static_cast<long>(std::time(nullptr));
  const std::string root = this->root();
  for (const char* dir : {"images/event/old", "images/event/new", "images/event/gone"})
    fs::create_directories(root + dir);
  writeFile(root + "images/event/old/a.png", "a");
  // Leaves a record entry with no directory behind it, which the purge must cope with.
  fs::remove_all(root + "images/event/gone");
  // Files that names in a tampered cache record point at; none may be deleted.
  writeFile(tmp / "files/keep.txt", "k");
  writeFile(tmp / "victim/file.txt", "v");
  // The link's name lies inside the download root but its target does not; a purge that followed
  // it would delete victim/file.txt.
  ASSERT_EQ(symlink((tmp / "victim").c_str(), (root + "images/event/link").c_str()), 0);

  // The limit is 2592000 seconds, or 30 days: "old" is one second past it. "new" starts well past
  // it too, and is refreshed by the next call.
  ResourceManager::saveCacheInfo({{"images/event/old", now - 2592001},
                                  {"images/event/new", now - 3000000},
                                  {"images/event/gone", now - 3000000},
                                  {"../../keep.txt", now - 3000000},
                                  {tmp / "victim", now - 3000000},
                                  {"images/event/link", now - 3000000}});
  // This overload updates one entry and keeps the others, moving "new" to one second inside the
  // limit.
  ResourceManager::saveCacheInfo("images/event/new", now - 2591999);
  // Names that would leave the download root are no entries when read back.
  ResourceManager::CacheInfo info = ResourceManager::loadCacheInfo();
  // "../../keep.txt" climbs from files/Caches/Resources to files/keep.txt, and the victim entry is
  // an absolute path, so both are dropped. The link stays because its name alone does not leave
  // the root.
  EXPECT_EQ(info, (ResourceManager::CacheInfo{{"images/event/gone", now - 3000000},
                                              {"images/event/link", now - 3000000},
                                              {"images/event/new", now - 2591999},
                                              {"images/event/old", now - 2592001}}));

  // Silences the purge's log lines; the sink is global, so it is reset straight afterwards.
  engine::setLogSink([](const std::string&) {});
  ResourceManager::clearOldCache();
  engine::setLogSink(nullptr);
  EXPECT_FALSE(fs::exists(root + "images/event/old"));
  EXPECT_TRUE(fs::exists(root + "images/event/new"));
  EXPECT_TRUE(fs::exists(tmp / "files/keep.txt"));
  EXPECT_TRUE(fs::exists(tmp / "victim/file.txt"));
  // Expired entries leave the record even where there was no directory to delete, so they do not
  // come up again at the next purge.
  EXPECT_EQ(ResourceManager::loadCacheInfo(), (ResourceManager::CacheInfo{{"images/event/new", now - 2591999}}));
}

TEST_F(ResourceManagerTest, CacheTimesThatAreNoTimesAreMissingEntries) {
  engine::ValueMap map;
  // 1e300 and 9.3e18 exceed a signed 64-bit integer, whose limit is about 9.22e18; converting them
  // or the NaN to an integer would be undefined. The negative time and the numeric string are
  // refused as well, leaving "ok" as the one entry.
  map["a"] = engine::Value(1.0e300);
  map["b"] = engine::Value(-5.0);
  map["c"] = engine::Value(std::nan(""));
  map["d"] = engine::Value(9.3e18);
  map["e"] = engine::Value("1451606400");
  map["ok"] = engine::Value(1451606400.0);
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(map, ResourceManager::getCacheInfoFilePath()));
  engine::setLogSink([](const std::string&) {});
  EXPECT_EQ(ResourceManager::loadCacheInfo(), (ResourceManager::CacheInfo{{"ok", 1451606400}}));
  ResourceManager::clearOldCache();
  engine::setLogSink(nullptr);
  // The time of "ok" is far more than 30 days back, so the purge removes the last entry too.
  EXPECT_TRUE(ResourceManager::loadCacheInfo().empty());
}

TEST_F(ResourceManagerTest, ACardNumberItRefusesIsReportedOnce) {
  // A card picture with no card number behind it is asked for again each time it is shown.
  std::vector<std::string> lines;
  // The sink holds a reference to the local vector, so it must be reset before the test returns.
  engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  ResourceManager* manager = ResourceManager::getInstance();
  for (int i = 0; i < 3; ++i)
    manager->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, "00-000", true);
  manager->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, "01-000", true);
  engine::setLogSink(nullptr);
  // Three requests for 00-000 give one line, and 01-000 still gets its own, so the suppression
  // works per card number and not for all refusals together.
  EXPECT_EQ(lines, (std::vector<std::string>{"ResourceManager : refused card resource \"00-000\" of kind 0",
                                             "ResourceManager : refused card resource \"01-000\" of kind 0"}));
  // Drops the singleton so that its state does not carry over into later tests.
  ResourceManager::destroyInstance();
}

}  // namespace
