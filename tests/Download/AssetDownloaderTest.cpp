/*
 * Runs the asset downloader against a loopback server and a temporary files directory, from the
 * manifest check to the unpacked files. A test publishes manifests and assets, creates a
 * downloader on an origin manifest, calls checkUpdate and, if an update is available, update.
 * Between these calls the director's main loop must run, because the downloader makes its progress
 * there. The listener records states, so the order of events can be compared. Further tests merge
 * updated manifests into their parent targets and delete a downloader from inside its own event.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "Base/Log.h"
#include "Core/NativeBridge.h"
#include "Download/DownloadFixture.h"
#include "Engine/Director.h"
#include "GameData/Download/AssetDownloader.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataManager.h"
#include "Native/JavaActivity.h"
#include "server/DataServer.h"

namespace {

using downloadtest::readFile;
using downloadtest::TempDir;
using downloadtest::writeFile;
using downloadtest::writeZip;
using downloadtest::ZipEntry;

// One asset for the server. When entries is filled, content is not used.
struct Published {
  std::string name;
  std::string content;                 // plain file content
  std::vector<ZipEntry> entries = {};  // a zip asset when not empty
};

class AssetDownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::JavaActivity::getInstance()->setFilesDir(tmp / "files");
    server = std::make_unique<loopback::DataServer>(tmp / "server");
    ASSERT_TRUE(server->start());
    // The address is taken from the running server, and it has to be set before any manifest is
    // built, because the manifests carry URLs derived from it.
    GameDataManager::getInstance()->getUrlData()->setDataServerUrl(server->url());
    engine::setLogSink([this](const std::string& line) { logs.push_back(line); });
  }
  void TearDown() override {
    engine::setLogSink(nullptr);
    server->stop();
  }

  // Puts a version and a project manifest for the target on the server, with the assets' files.
  void publish(const std::string& target, const std::string& version, const std::vector<Published>& assets) {
    const std::string dir = tmp / ("server/" + target);
    std::string list;
    for (const auto& a : assets) {
      const bool zip = !a.entries.empty();
      if (zip) {
        writeZip(dir + "/" + a.name, a.entries);
      } else {
        writeFile(dir + "/" + a.name, a.content);
      }
      // The digest of a zip is taken from the file just written, since its bytes are not known
      // before packing; for a plain file the content itself will do.
      const std::string digest = NativeBridge::md5(zip ? readFile(dir + "/" + a.name) : a.content);
      // The comma goes in front of each entry except the first, because JSON allows none after the
      // last.
      list += std::string(list.empty() ? "" : ",") + "\"" + a.name + "\":{\"md5\":\"" + digest +
              "\",\"compressed\":" + (zip ? "true" : "false") + "}";
    }
    writeFile(dir + "/version.manifest", "{\"version\":\"" + version + "\"}");
    writeFile(dir + "/project.manifest", "{\"version\":\"" + version + "\",\"assets\":{" + list + "}}");
  }

  // The origin manifest is written first, as the downloader only gets its path. maxFail counts the
  // retries after the first try: with 2, an asset is requested at most three times, and with 0
  // just once.
  std::unique_ptr<AssetDownloader> makeDownloader(const std::string& target, int maxFail = 2) {
    ResourceManager::createOriginManifestFile(target);
    auto d = std::make_unique<AssetDownloader>(ResourceManager::getOriginManifestFilePath(target),
                                               ResourceManager::getDownloadResourceStrageRootPath() + target, maxFail);
    d->setEventListener([this](AssetDownloader* self) { states.push_back(self->getState()); });
    return d;
  }

  // Runs frames until the downloader leaves its busy state (1 checking, 4 updating).
  static void pump(const AssetDownloader& d) {
    // If the downloader never leaves its busy state, the loop ends after ten seconds and the
    // caller's state check fails, so the test run does not hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((d.getState() == AssetDownloader::STATE_CHECKING || d.getState() == AssetDownloader::STATE_UPDATING) &&
           std::chrono::steady_clock::now() < deadline) {
      // Each pass runs one frame, then sleeps briefly to leave the server and the transfers time
      // to work.
      engine::Director::getInstance()->mainLoop(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Stops after the check if there is nothing to update or the check failed, so callers have to
  // look at the final state themselves. A failed ASSERT in here leaves only this helper, not the
  // test that called it.
  void checkAndUpdate(AssetDownloader& d) {
    ASSERT_TRUE(d.checkUpdate());
    pump(d);
    if (d.getState() == AssetDownloader::STATE_UPDATE_AVAILABLE) {
      ASSERT_TRUE(d.update());
      pump(d);
    }
  }

  bool logged(const std::string& text) const {
    for (const auto& l : logs)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  std::string root() const { return ResourceManager::getDownloadResourceStrageRootPath(); }

  TempDir tmp;
  std::unique_ptr<loopback::DataServer> server;
  std::vector<int> states;
  std::vector<std::string> logs;
};

TEST_F(AssetDownloaderTest, FirstInstallThenUpToDateThenOneChangedAsset) {
  publish("sounds", "1.0.1",
          {{"bgm/title.mp3", "TITLE"}, {"se.zip", "", {{"se/tap.wav", "TAP"}, {"se/ok.wav", "OK"}}}});
  auto d = makeDownloader("sounds");
  checkAndUpdate(*d);
  // Update available, then progress while updating (one event per asset), then success.
  EXPECT_EQ(states, (std::vector<int>{2, 4, 4, 5}));
  EXPECT_EQ(d->getState(), AssetDownloader::STATE_SUCCEEDED);
  EXPECT_TRUE(d->isUpdated());
  EXPECT_EQ(d->getProgressByFile(), 100);
  EXPECT_EQ(readFile(root() + "sounds/bgm/title.mp3"), "TITLE");
  EXPECT_EQ(readFile(root() + "sounds/se/tap.wav"), "TAP");
  EXPECT_FALSE(std::filesystem::exists(root() + "sounds/se.zip"));  // unpacked and deleted
  auto kept = ResourceManager::loadManifest(ResourceManager::getResourceManifestFilePath("sounds"));
  ASSERT_TRUE(kept);
  EXPECT_STREQ((*kept)["version"].GetString(), "1.0.1");
  // The zip stays listed although its file has been deleted. A later check goes by this list,
  // which is why the next run is up to date without the file.
  EXPECT_TRUE((*kept)["assets"].HasMember("se.zip"));

  // A second run of the same target finds nothing to do.
  states.clear();
  auto again = makeDownloader("sounds");
  ASSERT_TRUE(again->checkUpdate());
  pump(*again);
  EXPECT_EQ(again->getState(), AssetDownloader::STATE_UP_TO_DATE);
  EXPECT_EQ(states, (std::vector<int>{3}));
  // The count covers both runs, so the second one did not request the asset again.
  EXPECT_EQ(server->requestCount("sounds/bgm/title.mp3"), 1);

  // One changed asset: only that one is fetched again.
  publish("sounds", "1.0.2",
          {{"bgm/title.mp3", "TITLE2"}, {"se.zip", "", {{"se/tap.wav", "TAP"}, {"se/ok.wav", "OK"}}}});
  auto third = makeDownloader("sounds");
  checkAndUpdate(*third);
  EXPECT_EQ(third->getState(), AssetDownloader::STATE_SUCCEEDED);
  EXPECT_EQ(readFile(root() + "sounds/bgm/title.mp3"), "TITLE2");
  EXPECT_EQ(server->requestCount("sounds/bgm/title.mp3"), 2);
  // The zip holds the same entries as before, so its digest is unchanged and it is skipped, while
  // TITLE2 gives a new digest. This depends on writeZip producing the same bytes for the same
  // entries.
  EXPECT_EQ(server->requestCount("sounds/se.zip"), 1);
}

TEST_F(AssetDownloaderTest, RetriesOnlyFailedAssetsThenGivesUp) {
  publish("images/help", "2", {{"a.png", "A"}, {"b.png", "B"}});
  // 100 failures are far more than the three tries, so b cannot arrive in this run.
  server->failPath("images/help/b.png", 100);
  auto d = makeDownloader("images/help");
  checkAndUpdate(*d);
  EXPECT_EQ(d->getState(), AssetDownloader::STATE_FAILED);
  EXPECT_EQ(d->getErrorType(), AssetDownloader::ERROR_MAX_FAIL_COUNT);
  EXPECT_EQ(server->requestCount("images/help/b.png"), 3);  // first try and two retries
  // The retries leave out a, which was already fetched in the first round.
  EXPECT_EQ(server->requestCount("images/help/a.png"), 1);
  EXPECT_TRUE(logged("Reach maximum fail count, exit update process"));
  // A failed run must not leave a resource manifest behind, or the target would look installed to
  // the next check.
  EXPECT_FALSE(std::filesystem::exists(ResourceManager::getResourceManifestFilePath("images/help")));

  // A failure that clears within the retries ends in success.
  server->failPath("images/help/b.png", 2);
  auto again = makeDownloader("images/help");
  checkAndUpdate(*again);
  // The new failure count replaces what was left of the 100. Tries one and two fail, and the
  // third, the last that maxFail 2 allows, brings the file.
  EXPECT_EQ(again->getState(), AssetDownloader::STATE_SUCCEEDED);
  EXPECT_EQ(readFile(root() + "images/help/b.png"), "B");
}

TEST_F(AssetDownloaderTest, UnsafeZipEntriesAndAssetNamesFailTheirAsset) {
  publish("documents/android", "1",
          {{"ok.txt", "fine"}, {"evil.zip", "", {{"a.txt", "a"}, {"../../../escape.txt", "x"}}}});
  // With no retries, the refused archive ends the run after a single try.
  auto d = makeDownloader("documents/android", 0);
  checkAndUpdate(*d);
  EXPECT_EQ(d->getState(), AssetDownloader::STATE_FAILED);
  EXPECT_TRUE(logged("Decompress error Asset evil.zip : unsafe entry refused: ../../../escape.txt"));
  EXPECT_FALSE(std::filesystem::exists(root() + "escape.txt"));
  EXPECT_FALSE(std::filesystem::exists(root() + "documents/escape.txt"));
  // a.txt is an ordinary entry that stands before the refused one in the same zip. It must be
  // missing too: one bad entry keeps the whole archive from being unpacked.
  EXPECT_FALSE(std::filesystem::exists(root() + "documents/android/a.txt"));
  // The zip is removed after a failure just as after a success.
  EXPECT_FALSE(std::filesystem::exists(root() + "documents/android/evil.zip"));

  // Names in the manifest itself are checked before anything is fetched or written.
  writeFile(tmp / "server/images/x/project.manifest",
            R"({"version":"1","assets":{"../outside.png":{"md5":"1"},"/abs.png":{"md5":"2"},"a\\b.png":{"md5":"3"}}})");
  // The manifest lists a step to the parent directory, an absolute path and a name with one
  // backslash, written as two in JSON. This target has no version manifest on the server, and the
  // run still gets as far as its assets.
  auto bad = makeDownloader("images/x", 0);
  checkAndUpdate(*bad);
  EXPECT_EQ(bad->getState(), AssetDownloader::STATE_FAILED);
  EXPECT_TRUE(logged("Updating error Asset ../outside.png : unsafe asset path refused"));
  EXPECT_EQ(server->requestCount("images/outside.png"), 0);
  EXPECT_FALSE(std::filesystem::exists(root() + "images/outside.png"));
}

TEST_F(AssetDownloaderTest, ManifestFailuresGiveTheirErrorType) {
  struct Case {
    const char* target;
    const char* manifest;  // nullptr: not on the server
    AssetDownloader::ErrorType error;
  } cases[] = {
      {"missing", nullptr, AssetDownloader::ERROR_DOWNLOAD_MANIFEST},
      {"broken", "{\"version\":", AssetDownloader::ERROR_PARSE_MANIFEST},
  };
  for (const auto& c : cases) {
    // Without a manifest text nothing is written and the request itself fails. The broken text is
    // served, but it ends after the key, so it fails only when parsed.
    if (c.manifest) writeFile(tmp / (std::string("server/") + c.target + "/project.manifest"), c.manifest);
    auto d = makeDownloader(c.target);
    ASSERT_TRUE(d->checkUpdate());
    EXPECT_FALSE(d->checkUpdate());  // a second check while checking changes nothing
    pump(*d);
    EXPECT_EQ(d->getState(), AssetDownloader::STATE_FAILED) << c.target;
    EXPECT_EQ(d->getErrorType(), c.error) << c.target;
    // update works only from the state where an update is available; after a failure it is
    // refused.
    EXPECT_FALSE(d->update());
  }
  EXPECT_TRUE(logged("Fail to download manifest file, update skipped."));

  // No local manifest at all: fails at once.
  states.clear();
  // Constructed directly, because makeDownloader would write the very origin manifest that has to
  // be missing here.
  AssetDownloader none(tmp / "nowhere/project.manifest", root() + "none", 2);
  none.setEventListener([this](AssetDownloader* self) { states.push_back(self->getState()); });
  EXPECT_FALSE(none.checkUpdate());
  EXPECT_EQ(none.getErrorType(), AssetDownloader::ERROR_NO_LOCAL_MANIFEST);
  // No frame has run since checkUpdate, so the event was sent from within that call.
  EXPECT_EQ(states, (std::vector<int>{6}));
  EXPECT_TRUE(logged("No local manifest file found."));
}

TEST_F(AssetDownloaderTest, CardTargetFetchesItsOneManifestFromTheApiBase) {
  // The card target's manifest is built by the game server; both remote URLs name that one request.
  writeZip(tmp / "server/card/a/b/h.zip", {{"XY03-007_m_f.png", "FACE"}});
  server->setCardManifest(R"({"version":"7","assets":{"a/b/h.zip":{"md5":"d1","compressed":true}}})");
  auto origin = ResourceManager::createPlainManifestJson("card");
  // SetString with an allocator copies the text, so the document does not depend on this local
  // string.
  const std::string url = server->url() + "api/manifest/create_card_manifest?card=aW1hZ2U6WFkwMy0wMDc=";
  (*origin)["remoteManifestUrl"].SetString(url.c_str(), origin->GetAllocator());
  (*origin)["remoteVersionUrl"].SetString(url.c_str(), origin->GetAllocator());
  ASSERT_TRUE(ResourceManager::saveManifest(ResourceManager::getOriginManifestFilePath("card"), origin.get()));

  // makeDownloader calls createOriginManifestFile for the target again. The request counted below
  // shows that the addresses saved above are still the ones used.
  auto d = makeDownloader("card");
  checkAndUpdate(*d);
  EXPECT_EQ(d->getState(), AssetDownloader::STATE_SUCCEEDED);
  // Entries are unpacked next to their zip, not into the target's root: a/b/h.zip puts its file
  // into a/b.
  EXPECT_EQ(readFile(root() + "card/a/b/XY03-007_m_f.png"), "FACE");
  // The version and the project address are equal here, and one request has to serve for both.
  EXPECT_EQ(server->requestCount("manifest?card=aW1hZ2U6WFkwMy0wMDc="), 1);
  EXPECT_FALSE(std::filesystem::exists(root() + "card/a/b/h.zip"));
}

// The coordinator's target map, filled by hand.
class TargetsForTest : public ResourceManager {
 public:
  // Puts a downloader straight into the inherited map, so the merge can be tested without the
  // coordinator running its targets itself. The map shares ownership with the test.
  void add(const std::string& name, std::shared_ptr<AssetDownloader> d) { targets_[name] = std::move(d); }
};

TEST_F(AssetDownloaderTest, UpdatedTargetsAreMergedIntoTheirParentDirectories) {
  publish("images/event/a", "1", {{"x.png", "X"}});
  publish("images/event/b", "1", {{"y.png", "Y"}});
  // images/event/b is up to date already, so only a is merged.
  auto b = makeDownloader("images/event/b");
  // This first downloader only installs b, so that the one created for it below finds nothing to
  // do and its isUpdated stays false.
  checkAndUpdate(*b);
  std::shared_ptr<AssetDownloader> a = makeDownloader("images/event/a");
  checkAndUpdate(*a);
  std::shared_ptr<AssetDownloader> upToDate = makeDownloader("images/event/b");
  ASSERT_TRUE(upToDate->checkUpdate());
  pump(*upToDate);
  ASSERT_TRUE(a->isUpdated());
  ASSERT_FALSE(upToDate->isUpdated());
  // images gets a manifest with an entry of its own, to show that merging adds to what is there.
  // images/event has none yet, so the merge has to create it.
  writeFile(ResourceManager::getResourceManifestFilePath("images"),
            R"({"packageUrl":"http://h/Resources/images/","assets":{"help/h.png":{"md5":"h"}}})");

  TargetsForTest targets;
  targets.add("images/event/a", a);
  targets.add("images/event/b", upToDate);
  targets.mergeUpdatedManifest();
  auto event = ResourceManager::loadManifest(ResourceManager::getResourceManifestFilePath("images/event"));
  auto images = ResourceManager::loadManifest(ResourceManager::getResourceManifestFilePath("images"));
  ASSERT_TRUE(event && images);
  // Names are rewritten relative to each parent: x.png of images/event/a becomes a/x.png in
  // images/event and event/a/x.png in images.
  EXPECT_TRUE((*event)["assets"].HasMember("a/x.png"));
  EXPECT_FALSE((*event)["assets"].HasMember("b/y.png"));
  // The address must end at the parent's directory, not at that of a, because the asset names now
  // start from there.
  EXPECT_STREQ((*event)["packageUrl"].GetString(), (server->url() + "Resources/images/event/").c_str());
  EXPECT_TRUE((*images)["assets"].HasMember("event/a/x.png"));
  EXPECT_TRUE((*images)["assets"].HasMember("help/h.png"));
  // The two are help/h.png and event/a/x.png, so b has left no entry here either.
  EXPECT_EQ((*images)["assets"].MemberCount(), 2u);
}

TEST_F(AssetDownloaderTest, ListenerMayDeleteTheDownloaderInItsOwnEvent) {
  publish("images/pack_icon", "1", {{"p.png", "P"}});
  auto first = makeDownloader("images/pack_icon");
  // Installs the target first, so that the next check ends in up to date, the state on which the
  // listener deletes.
  checkAndUpdate(*first);
  ASSERT_EQ(first->getState(), AssetDownloader::STATE_SUCCEEDED);

  // As the coordinator does with an up-to-date target: drop it from inside its event.
  std::unique_ptr<AssetDownloader> d = makeDownloader("images/pack_icon");
  // A second pointer for starting the check, as d is emptied inside the callback. It must not be
  // used once the event has come.
  AssetDownloader* raw = d.get();
  int calls = 0;
  d->setEventListener([&](AssetDownloader* self) {
    ++calls;
    // The reset destroys the downloader that is still calling this listener, so nothing after it
    // may touch self. The downloader in turn must not use its own members once the listener
    // returns.
    if (self->getState() == AssetDownloader::STATE_UP_TO_DATE) d.reset();
  });
  ASSERT_TRUE(raw->checkUpdate());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The loop watches d instead of the state, because the state cannot be read once the object is
  // gone.
  while (d && std::chrono::steady_clock::now() < deadline) {
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(d);
  EXPECT_EQ(calls, 1);
  // A few more frames let work that was still queued run after the deletion; it must not reach the
  // deleted object.
  for (int i = 0; i < 5; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
}

}  // namespace
