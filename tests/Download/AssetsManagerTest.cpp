/*
 * Checks that damaged or mismatched downloads do not replace files already stored. The extractor
 * cases unpack archives from a temporary directory, one with a wrong CRC and one measured against
 * entry and size limits. The update case runs an AssetsManager against a loopback server: the
 * fixture writes both manifests, checks for an update, starts it and runs frames until the state
 * changes. Its listener gathers events on the way, which the test compares with the files in the
 * store.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cctype>
#include <chrono>
#include <memory>
#include <thread>

#include "Download/DownloadFixture.h"
#include "Engine/Director.h"
#include "Engine/EventDispatcher.h"
#include "Native/TextCipher.h"
#include "Net/AssetsManager.h"
#include "Net/EventAssetsManager.h"
#include "Net/EventListenerAssetsManager.h"
#include "Net/ZipExtractor.h"
#include "server/DataServer.h"

namespace {

using downloadtest::readFile;
using downloadtest::TempDir;
using downloadtest::writeFile;
using downloadtest::writeZip;
using engine::AssetsManager;
using engine::EventAssetsManager;
using engine::ZipExtractor;
using Code = engine::EventAssetsManager::EventCode;

// Upper-case digits, which a manifest may use as well.
std::string md5Hex(const std::string& bytes) {
  std::string hex = engine::TextCipher::md5Hex(bytes);
  // toupper is undefined for negative values, hence the cast to unsigned char.
  for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return hex;
}

// A zip of stored (uncompressed) entries whose last entry's bytes are changed after its CRC was taken.
void writeZipWithBadCrc(const std::string& path, const std::vector<downloadtest::ZipEntry>& entries) {
  zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  for (const auto& e : entries) {
    zip_fileinfo info{};
    // Method 0 stores the bytes unchanged, so the content can be found again in the finished file
    // with a plain search.
    zipOpenNewFileInZip64(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0);
    zipWriteInFileInZip(zf, e.content.data(), static_cast<unsigned>(e.content.size()));
    zipCloseFileInZip(zf);
  }
  zipClose(zf, nullptr);
  std::string bytes = readFile(path);
  // Searching from the end finds the last entry's data, provided its text doesn't recur in the zip
  // directory that follows. entries must not be empty.
  const std::size_t at = bytes.rfind(entries.back().content);
  ASSERT_NE(at, std::string::npos);
  // Flipping one bit turns the "n" of "new b, damaged" into "N". The length stays the same, so the
  // archive's offsets still hold and just the CRC disagrees.
  bytes[at] ^= 0x20;
  writeFile(path, bytes);
}

// Directories are not counted. The iterator throws if dir doesn't exist.
std::size_t filesIn(const std::string& dir) {
  std::size_t n = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) n += e.is_regular_file() ? 1 : 0;
  return n;
}

TEST(ZipExtractorTest, DamagedEntryLeavesEveryFileAsItWas) {
  TempDir dir;
  writeFile(dir / "store/x/a.png", "old a");
  writeFile(dir / "store/x/sub/b.png", "old b");
  // a.png is intact and comes before the damaged entry, yet it must keep its old content too.
  writeZipWithBadCrc(dir / "z.zip", {{"a.png", "new a"}, {"sub/b.png", "new b, damaged"}});
  std::string error;
  EXPECT_FALSE(ZipExtractor::extract(dir / "z.zip", dir / "store", "x/", &error));
  EXPECT_NE(error.find("crc"), std::string::npos) << error;
  EXPECT_EQ(readFile(dir / "store/x/a.png"), "old a");
  EXPECT_EQ(readFile(dir / "store/x/sub/b.png"), "old b");
  EXPECT_EQ(filesIn(dir / "store"), 2u);  // no unpacked leftovers

  // The same store then takes an intact archive, which shows that the refusal left nothing in the
  // way.
  writeZip(dir / "good.zip", {{"a.png", "new a"}, {"sub/b.png", "new b"}});
  ASSERT_TRUE(ZipExtractor::extract(dir / "good.zip", dir / "store", "x/", &error)) << error;
  EXPECT_EQ(readFile(dir / "store/x/a.png"), "new a");
  EXPECT_EQ(readFile(dir / "store/x/sub/b.png"), "new b");
  EXPECT_EQ(filesIn(dir / "store"), 2u);
}

TEST(ZipExtractorTest, ArchiveOverItsEntryCountOrSizeIsRefusedWhole) {
  // The archive has three entries, the directory included, and 4 + 4 = 8 content bytes. {3, 8}
  // meets both limits exactly, {2, 100} fails on the count and {3, 7} on one byte.
  struct Case {
    const char* what;
    ZipExtractor::Limits limits;
    bool ok;
  } cases[] = {
      {"within", {3, 8}, true},
      {"one entry too many", {2, 100}, false},
      {"one byte too many", {3, 7}, false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeZip(dir / "z.zip", {{"d/", ""}, {"d/a", "1234"}, {"b", "5678"}});
    std::string error;
    EXPECT_EQ(ZipExtractor::extract(dir / "z.zip", dir / "store", "", &error, c.limits), c.ok) << c.what;
    EXPECT_EQ(std::filesystem::exists(dir / "store/b"), c.ok) << c.what;
    EXPECT_EQ(error.empty(), c.ok) << c.what;
  }
  EXPECT_GE(ZipExtractor::MAX_ENTRY_COUNT, 1000u);
  EXPECT_GE(ZipExtractor::MAX_TOTAL_SIZE, 64ull << 20);
}

// Holds one manager and one listener, so update() is meant to be called once per test: a second
// call would overwrite both pointers and TearDown would release just the later pair.
class AssetsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<loopback::DataServer>(tmp / "server");
    ASSERT_TRUE(server->start());
  }
  void TearDown() override {
    // The dispatcher outlives the fixture and the callback captures this, so the listener has to
    // be removed here. Both pointers are still null if update() was not reached.
    if (listener) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    if (manager) manager->release();
    server->stop();
  }

  // Runs a check and an update of target "t" against the server's manifest.
  void update(const std::string& assetsJson) {
    const std::string package = server->url() + "Resources/t/";
    // Version 2 here against version 1 in the local manifest makes the check report an update, and
    // the empty local asset list makes all the server's assets new.
    writeFile(tmp / "server/t/project.manifest", R"({"version":"2","assets":{)" + assetsJson + "}}");
    writeFile(tmp / "local.manifest", R"({"version":"1","packageUrl":")" + package + R"(","remoteManifestUrl":")" +
                                          package + R"(project.manifest","assets":{}})");
    manager = AssetsManager::create(tmp / "local.manifest", tmp / "store");
    // Keeps the manager alive across the frames run below; TearDown's release balances it.
    manager->retain();
    listener = engine::EventListenerAssetsManager::create(manager, [this](EventAssetsManager* e) {
      if (e->getEventCode() != Code::UPDATE_PROGRESSION) events.emplace_back(e->getEventCode(), e->getAssetId());
    });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    manager->checkUpdate();
    pumpWhile(AssetsManager::State::CHECKING);
    // A failed ASSERT leaves update() but not the calling test, which goes on to its own checks.
    ASSERT_EQ(manager->getState(), AssetsManager::State::NEED_UPDATE);
    manager->update();
    pumpWhile(AssetsManager::State::UPDATING);
  }

  void pumpWhile(AssetsManager::State state) {
    // A state that never changes ends the loop after ten seconds without an error here; the
    // caller's state check has to notice it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (manager->getState() == state && std::chrono::steady_clock::now() < deadline) {
      engine::Director::getInstance()->mainLoop(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  bool saw(Code code, const std::string& asset) const {
    for (const auto& e : events) {
      if (e.first == code && e.second == asset) return true;
    }
    return false;
  }

  // Declared before the server so that it is destroyed after it, as the server uses a directory
  // below it.
  TempDir tmp;
  std::unique_ptr<loopback::DataServer> server;
  AssetsManager* manager = nullptr;
  engine::EventListenerAssetsManager* listener = nullptr;
  std::vector<std::pair<Code, std::string>> events;
};

TEST_F(AssetsManagerTest, DownloadThatDoesNotMatchItsDigestIsNotUsed) {
  writeFile(tmp / "server/t/good.png", "GOOD");
  writeFile(tmp / "server/t/bad.png", "tampered");
  writeFile(tmp / "server/t/tag.png", "TAG");
  writeZip(tmp / "server/t/bad.zip", {{"inner.png", "INNER"}});
  // An older copy in the store shows that a rejected download doesn't overwrite it.
  writeFile(tmp / "store/bad.png", "previous");
  update("\"good.png\":{\"md5\":\"" + md5Hex("GOOD") + "\"}," +
         "\"bad.png\":{\"md5\":\"" + md5Hex("expected") + "\"}," +
         "\"bad.zip\":{\"md5\":\"" + md5Hex("other") + "\",\"compressed\":true}," +
         "\"tag.png\":{\"md5\":\"7\"}");  // not a digest: nothing to check against
  // One mismatch fails the update as a whole, but assets that matched stay in the store.
  EXPECT_EQ(manager->getState(), AssetsManager::State::FAIL_TO_UPDATE);
  EXPECT_EQ(readFile(tmp / "store/good.png"), "GOOD");
  EXPECT_EQ(readFile(tmp / "store/tag.png"), "TAG");
  EXPECT_EQ(readFile(tmp / "store/bad.png"), "previous");
  EXPECT_FALSE(std::filesystem::exists(tmp / "store/inner.png"));
  EXPECT_FALSE(std::filesystem::exists(tmp / "store/bad.zip"));
  EXPECT_TRUE(saw(Code::ERROR_UPDATING, "bad.png"));
  EXPECT_TRUE(saw(Code::ERROR_UPDATING, "bad.zip"));
  EXPECT_TRUE(saw(Code::ASSET_UPDATED, "good.png"));
  // The three are good.png, tag.png and the earlier bad.png.
  EXPECT_EQ(filesIn(tmp / "store"), 3u);  // no half-written download left behind
}

}  // namespace
