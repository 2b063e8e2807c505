/*
 * Drives ResourceManager's download runs from registration to the end callback, in a running scene
 * against a loopback server. The fixture points the game's data and API addresses at that server;
 * a test then publishes files with manifests, registers targets, starts a run and steps frames
 * until isDownloading() turns false. Results gathered by the callback are compared with the
 * server's recorded requests, the files on disk and the windows in the scene. ResourceManager and
 * NetworkIndicator are singletons, so they are destroyed after each test.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>

#include "Base/Settings.h"
#include "Core/NativeBridge.h"
#include "Core/SystemText.h"
#include "Download/DownloadFixture.h"
#include "Files/Base64.h"
#include "GameData/CardData.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataManager.h"
#include "Native/JavaActivity.h"
#include "Scene/Startup/TitleScene.h"
#include "UI/LoadingBar.h"
#include "UI/Text.h"
#include "UI/TextBMFont.h"
#include "Widget/Window/LoadingWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/WidgetTest.h"
#include "server/CannedWorld.h"
#include "server/DataServer.h"
#include "server/LoopbackServer.h"

namespace {

using downloadtest::readFile;
using downloadtest::TempDir;
using downloadtest::writeFile;
using downloadtest::writeZip;
using downloadtest::ZipEntry;
namespace fs = std::filesystem;

// The coordinator against the loopback data server, through the real updater, in a running scene.
class DownloadCoordinatorTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath("csbs");
    engine::JavaActivity::getInstance()->setFilesDir(tmp / "files");
    // Client and server both hash this salt into the card archive paths, so the two values must
    // match or the client would request paths that the server doesn't use.
    engine::Settings::getInstance()->setString(ResourceManager::CARD_FILE_SALT_SETTING, "Ab12Cd34Ef56Gh78");
    server = std::make_unique<loopback::DataServer>(tmp / "server");
    ASSERT_TRUE(server->start());
    server->setCardFileSalt("Ab12Cd34Ef56Gh78");
    GameDataManager::getInstance()->getUrlData()->setDataServerUrl(server->url());
    GameDataManager::getInstance()->getUrlData()->setApiEndPoint(server->url() + "api/");
    manager->setDownloadEndCallback(nullptr);
  }
  void TearDown() override {
    server->stop();
    // The coordinator's end callback captures this fixture, so the instance must not live on into
    // the next test.
    ResourceManager::destroyInstance();
    NetworkIndicator::destroyInstance();
    WidgetTest::TearDown();
  }

  void publish(const std::string& target, const std::string& version,
               const std::vector<std::pair<std::string, std::string>>& files) {
    // Writes the files below the target's directory and lists them by MD5 in project.manifest;
    // version.manifest carries the version alone. Names go into the JSON unescaped, so they must
    // not hold quotes or backslashes.
    const std::string dir = tmp / ("server/" + target);
    std::string list;
    for (const auto& [name, content] : files) {
      writeFile(dir + "/" + name, content);
      list += std::string(list.empty() ? "" : ",") + "\"" + name + "\":{\"md5\":\"" + NativeBridge::md5(content) +
              "\",\"compressed\":false}";
    }
    writeFile(dir + "/version.manifest", "{\"version\":\"" + version + "\"}");
    writeFile(dir + "/project.manifest", "{\"version\":\"" + version + "\",\"assets\":{" + list + "}}");
  }

  // Runs frames until the run has ended and its windows have settled; `each` sees every frame.
  void runUntilEnd(const std::function<void()>& each = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // After ten seconds the loop gives up without reporting it, and the caller's checks on results
    // show the failure. If no run is active, just the twelve settling frames below are stepped,
    // and those are not passed to `each`.
    while (manager->isDownloading() && std::chrono::steady_clock::now() < deadline) {
      step();
      if (each) each();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    step(12);
  }

  void start(bool showErrorDialog = false) {
    // The callback must be in place before startDownload, because a run with nothing registered
    // ends inside that call.
    manager->setDownloadEndCallback(
        [this](ResourceManager*, const ResourceManager::DownloadResult& r) { results.push_back(r.result); });
    manager->startDownload(scene, showErrorDialog);
  }

  // Looks at the scene's direct children and keeps those that are a T. A closed window still
  // counts while it remains in the scene.
  template <class T>
  std::vector<T*> childrenOf() const {
    std::vector<T*> found;
    for (engine::Node* child : scene->getChildren()) {
      if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
    }
    return found;
  }

  std::vector<std::string> versionRequests() const {
    std::vector<std::string> order;
    for (const auto& r : server->requests()) {
      // "/version.manifest" is 17 characters long. Requiring more than that keeps the subtraction
      // from wrapping and demands a target name before the slash. Requests stay in the order the
      // server recorded them.
      if (r.size() > 17 && r.compare(r.size() - 17, 17, "/version.manifest") == 0) order.push_back(r);
    }
    return order;
  }

  // Callers append relative names directly, so the returned path has to end with a slash.
  std::string root() const { return ResourceManager::getDownloadResourceStrageRootPath(); }

  TempDir tmp;
  std::unique_ptr<loopback::DataServer> server;
  // Set when the fixture is constructed, before SetUp. A test that destroys the instance must
  // fetch it again.
  ResourceManager* manager = ResourceManager::getInstance();
  // One entry per call of the end callback, in order, so it also shows a callback that came twice
  // or not at all.
  std::vector<int> results;
};

TEST_F(DownloadCoordinatorTest, NothingRegisteredEndsAtOnce) {
  start(true);
  // No frame has been stepped: the result arrives during start() itself, and neither window nor
  // request is made.
  EXPECT_EQ(results, std::vector<int>{0});
  EXPECT_FALSE(manager->isDownloading());
  EXPECT_FALSE(NetworkIndicator::getInstance()->isVisible());
  EXPECT_EQ(NetworkIndicator::getInstance()->getWindow(), nullptr);
  EXPECT_EQ(manager->getLoadingWindow(), nullptr);
  EXPECT_TRUE(server->requests().empty());
}

TEST_F(DownloadCoordinatorTest, ChangedTargetsInNameOrderBehindTheLoadingWindow) {
  publish("sounds", "1", {{"bgm/title.mp3", "TITLE"}});
  publish("images/help", "1", {{"help_001.png", "HELP"}});
  publish("documents/android", "1", {{"user_policy.txt", "TERMS"}});
  // Four registrations give three targets, since "sounds" is repeated. They are deliberately out
  // of name order, which the version requests below must restore.
  for (const char* name : {"sounds", "images/help", "documents/android", "sounds"})
    manager->registerTargetResource(name);
  EXPECT_EQ(manager->getTotalDownloaderNum(), 3);
  start();
  EXPECT_TRUE(manager->isDownloading());
  EXPECT_TRUE(NetworkIndicator::getInstance()->isVisible());
  // Ignored while the run goes on.
  manager->registerTargetResource("images/pack_icon");
  manager->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, "XY03-007", false);
  // A second start during a run must not restart it or call back a second time; results holds a
  // single 0 at the end.
  manager->startDownload(scene, false);
  EXPECT_EQ(manager->getTotalDownloaderNum(), 3);

  std::vector<float> percents;
  std::vector<std::string> loaded;
  // Values are recorded when they differ from the last one, so many equal frames collapse into one
  // entry. Three targets therefore give the texts 0, 1, 2 and 3, however long the downloads take.
  runUntilEnd([&] {
    // The window opens some time after the start, so the first frames may have none.
    if (LoadingWindowLayer* w = manager->getLoadingWindow()) {
      auto* bar = static_cast<engine::ui::LoadingBar*>(engine::NodeDriver::findNode(w, "Window/BarLeft"));
      auto* number = static_cast<engine::ui::TextBMFont*>(engine::NodeDriver::findNode(w, "Window/LoadNumber"));
      if (percents.empty() || percents.back() != bar->getPercent()) percents.push_back(bar->getPercent());
      if (loaded.empty() || loaded.back() != number->getString()) loaded.push_back(number->getString());
    }
  });
  EXPECT_EQ(results, std::vector<int>{0});
  EXPECT_EQ(versionRequests(), (std::vector<std::string>{"documents/android/version.manifest",
                                                         "images/help/version.manifest", "sounds/version.manifest"}));
  ASSERT_NE(manager->getLoadingWindow(), nullptr);
  EXPECT_EQ(manager->getLoadingWindow()->getLocalZOrder(), ResourceManager::LOADING_WINDOW_Z_ORDER);
  // The window stays in the scene after closing, and the coordinator still returns it.
  EXPECT_EQ(manager->getLoadingWindow()->getState(), BaseWindowNode::STATE_CLOSED);
  EXPECT_EQ(percents.back(), 100.0f);
  EXPECT_EQ(loaded, (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_FALSE(NetworkIndicator::getInstance()->isVisible());
  EXPECT_EQ(manager->getTotalDownloaderNum(), 0);
  EXPECT_EQ(readFile(root() + "sounds/bgm/title.mp3"), "TITLE");
  EXPECT_EQ(readFile(root() + "documents/android/user_policy.txt"), "TERMS");
  // The help target's files are listed in the manifest of its parent directory too.
  auto images = ResourceManager::loadManifest(ResourceManager::getResourceManifestFilePath("images"));
  ASSERT_TRUE(images);
  // Keys are relative to the manifest's own target: images/help/help_001.png is listed under
  // images as help/help_001.png.
  EXPECT_TRUE((*images)["assets"].HasMember("help/help_001.png"));

  // A second run finds everything up to date: no loading window opens, and the targets, dropped from inside
  // their own events, are freed only afterwards.
  ResourceManager::destroyInstance();
  // The old pointer died with the instance, so the member has to be renewed before it is used.
  manager = ResourceManager::getInstance();
  for (const char* name : {"sounds", "images/help"}) manager->registerTargetResource(name);
  results.clear();
  start();
  runUntilEnd();
  EXPECT_EQ(results, std::vector<int>{0});
  EXPECT_EQ(manager->getLoadingWindow(), nullptr);
  EXPECT_EQ(childrenOf<LoadingWindowLayer>().size(), 1u);  // the first run's, closed
  EXPECT_FALSE(NetworkIndicator::getInstance()->isVisible());
  step(2);
}

TEST_F(DownloadCoordinatorTest, FailureWithoutDialogCallsBackAndLeavesNothing) {
  publish("sounds", "1", {{"a.mp3", "A"}});
  publish("images/help", "1", {{"b.png", "B"}});
  // The failure is used up by the first run, so the same path succeeds in the second one below.
  server->failPath("sounds/project.manifest", 1);
  manager->registerTargetResource("sounds");
  manager->registerTargetResource("images/help");
  start(false);
  runUntilEnd();
  EXPECT_EQ(results, std::vector<int>{1});
  // A failed run drops its targets as well, which is why "sounds" is registered again for the next
  // run.
  EXPECT_EQ(manager->getTotalDownloaderNum(), 0);
  EXPECT_TRUE(childrenOf<MessageWindowLayer>().empty());

  // The next run starts clean.
  results.clear();
  manager->registerTargetResource("sounds");
  start(false);
  runUntilEnd();
  EXPECT_EQ(results, std::vector<int>{0});
  EXPECT_EQ(readFile(root() + "sounds/a.mp3"), "A");
}

TEST_F(DownloadCoordinatorTest, FailureWithDialogLeadsBackToTheTitle) {
  server->failPath("sounds/project.manifest", 1);
  manager->registerTargetResource("sounds");
  start(true);
  runUntilEnd();
  // With the dialog requested, the end callback is not called on failure; the message window leads
  // on from here instead.
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(NetworkIndicator::getInstance()->isVisible());
  const auto windows = childrenOf<MessageWindowLayer>();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->getLocalZOrder(), ResourceManager::ERROR_WINDOW_Z_ORDER);
  auto* text = static_cast<engine::ui::Text*>(engine::NodeDriver::findNode(windows[0], "Window/Text"));
  // rfind with position 0 can match nowhere but at the start, so this is a prefix test.
  EXPECT_EQ(text->getString().rfind("エラーコード:2\n", 0), 0u);
  EXPECT_NE(text->getString().find(SystemText::get("ST_ERROR_RETURN_TO_TITLE")), std::string::npos);
  step(20);  // the connecting overlay above finishes its opening and closing first
  // The tap needs a fully opened window, so the test stops here if it isn't.
  ASSERT_EQ(windows[0]->getState(), BaseWindowNode::STATE_OPENED);
  ASSERT_TRUE(tap(windows[0], "Window/OkButton/Button"));
  step(13);
  EXPECT_EQ(windows[0]->getState(), BaseWindowNode::STATE_CLOSED);
  // Leaves time for the change of scene before the running scene is looked at.
  step(60);
  EXPECT_NE(dynamic_cast<TitleScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(DownloadCoordinatorTest, CardZipsByKeyAndDigest) {
  const std::string salt = "Ab12Cd34Ef56Gh78";
  // The archive path is the MD5 of the plain path plus the salt, with the first two digits as
  // directories: a hash beginning "ab" gives card/a/b/ab followed by the rest and ".zip".
  const std::string h = testserver::LoopbackServer::md5Hex("image/XY03/007/XY03-007.zip" + salt);
  const std::string zip = "card/" + h.substr(0, 1) + "/" + h.substr(1, 1) + "/" + h + ".zip";
  EXPECT_EQ(ResourceManager::getCardResourceZipFilePath(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, "XY03-007"), zip);
  EXPECT_EQ(server->cardZipPath(0, "XY03-007"), zip);
  const std::string dir = zip.substr(0, zip.rfind('/') + 1);
  // The letter after the number doesn't affect the directory: XY03-007B lives beside XY03-007 and
  // keeps its own file name.
  EXPECT_EQ(CardData::createResourcePath("XY03-007B", CardData::RESOURCE_TYPE_CARD), dir + "XY03-007B_m_f.png");
  const std::string effectZip = server->cardZipPath(1, "XY03-007");
  // The file ending selects the archive: "_c.png" leads to the effect archive's directory,
  // "_m_f.png" to the image one.
  EXPECT_EQ(ResourceManager::getCardResourceFilePath("XY03-007SP_c.png"),
            effectZip.substr(0, effectZip.rfind('/') + 1) + "XY03-007SP_c.png");
  // Short, malformed or path-like names have no path.
  for (const char* name : {"", "_f.png", "XY03-00_f.png", "XY03-007.png", "XY03_007_m_f.png", "XY03-007/../../a_f.png",
                           "../../../../_f.png", "XY03-0\\7_m_f.png", "XY03-007_m_f.png/x"}) {
    EXPECT_EQ(ResourceManager::getCardResourceFilePath(name), "") << name;
  }

  writeZip(tmp / ("server/" + zip), {{"XY03-007_m_f.png", "FACE"}, {"XY03-007B_m_f.png", "FACE B"}});
  for (const char* number : {"XY03-007", "XY03-007B", "XY03-007SP"})
    manager->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, number, false);
  manager->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_EFFECT, "XY03-008", false);
  // "XY03" has no card number after a dash, so it is left out; the card list below doesn't contain
  // it.
  manager->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, "XY03", false);
  start();
  runUntilEnd();
  EXPECT_EQ(results, std::vector<int>{0});
  // The suffixed numbers are all sent as XY03-007 and the repeats are kept, image cards before
  // effect cards. No effect archive for XY03-008 was written, yet the run still ends with 0.
  EXPECT_EQ(server->cardLists(), std::vector<std::string>{"image:XY03-007,XY03-007,XY03-007&effect:XY03-008"});
  EXPECT_EQ(readFile(root() + CardData::createResourcePath("XY03-007B", CardData::RESOURCE_TYPE_CARD)), "FACE B");
  // Three registrations of one card lead to a single fetch of its archive.
  EXPECT_EQ(server->requestCount(zip.substr(0)), 1);

  // Present already: not fetched again, unless forced.
  for (bool force : {false, true}) {
    manager->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, "XY03-007", force);
    start();
    runUntilEnd();
  }
  EXPECT_EQ(results, (std::vector<int>{0, 0, 0}));
  // One fetch from the first run plus one from the forced run; the unforced run added none.
  EXPECT_EQ(server->requestCount(zip), 2);
}

}  // namespace

namespace {

TEST_F(DownloadCoordinatorTest, TextResourcesFromMarkup) {
  const std::string present = CardData::createResourcePath("XY03-010", CardData::RESOURCE_TYPE_CARD);
  writeFile(root() + present, "FACE");
  // Makes the picture written above findable, so that its card counts as present.
  engine::FileUtils::getInstance()->addSearchPath(root(), true);
  // Taken before the registration, so the time stored for the event directory can't be smaller.
  const long before = static_cast<long>(std::time(nullptr));
  // The two files of images/event/e1 form one target and the pack icon another. images/help and
  // the paths with "..", backslashes or a leading slash add none. The card number is read from the
  // file name, so XY03-009 is recognised although its directory is q/r.
  manager->registerTargetTextResource(
      "<image=images/event/e1/a.png data=>x<image=images/event/e1/b.png data=>"
      "<image=images/pack_icon/p1.png data=><image=images/help/h.png data=>"
      "<image=card/q/r/XY03-009_m_f.png data=><image=" +
      present +
      " data=>"
      "<image=images/event/../../x/a.png data=><image=images/event\\..\\x/a.png data=>"
      "<image=/images/event/y/a.png data=>");
  EXPECT_EQ(manager->getTotalDownloaderNum(), 2);  // images/event/e1 and images/pack_icon
  const ResourceManager::CacheInfo info = ResourceManager::loadCacheInfo();
  // Of the two targets, just the event directory gets a time in the cache information.
  ASSERT_EQ(info.size(), 1u);
  EXPECT_GE(info.at("images/event/e1"), before);

  publish("images/event/e1", "1", {{"a.png", "A"}, {"b.png", "B"}});
  publish("images/pack_icon", "1", {{"p1.png", "P"}});
  start();
  runUntilEnd();
  EXPECT_EQ(results, std::vector<int>{0});
  // Only the missing card picture is asked for.
  EXPECT_EQ(server->cardLists(), std::vector<std::string>{"image:XY03-009"});
  EXPECT_EQ(readFile(root() + "images/event/e1/b.png"), "B");
}

TEST_F(DownloadCoordinatorTest, ClearCacheRemovesDownloadsAndManifests) {
  // This file and the manifest created next give clearCache something to remove in both places;
  // the files directory above them must remain.
  writeFile(root() + "sounds/a.mp3", "A");
  ResourceManager::createOriginManifestFile("sounds");
  ResourceManager::clearCache();
  EXPECT_FALSE(fs::exists(root()));
  EXPECT_FALSE(fs::exists(tmp / "files/Caches/Manifests"));
  EXPECT_TRUE(fs::exists(tmp / "files"));
}

// The card list goes out as plain Base64; the server reads the raw query, so "+" and "/" arrive as sent.
TEST(DataServerTest, CardListKeepsBase64PlusAndSlash) {
  TempDir tmp;
  loopback::DataServer server(tmp.path());
  ASSERT_TRUE(server.start());
  const std::string list = "image:>>>???~~~";
  const std::string encoded = engine::base64Encode(list);
  ASSERT_NE(encoded.find('+'), std::string::npos);
  ASSERT_NE(encoded.find('/'), std::string::npos);
  httplib::Client client("127.0.0.1", server.port());
  client.set_url_encode(false);  // as the game sends it
  auto res = client.Get(("/api/manifest/create_card_manifest?card=" + encoded).c_str());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(server.cardLists(), std::vector<std::string>{list});
  server.stop();
}

}  // namespace

namespace {

// A run against the standalone server's canned files, and a second run in the same scene and one in another.
TEST_F(DownloadCoordinatorTest, CannedAssetsAndTheLoadingWindowAcrossRuns) {
  ASSERT_TRUE(testserver::CannedWorld::writeAssets(*server, tmp / "server"));
  manager->registerTargetResource("sounds");
  manager->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, "TV01-001", false);
  manager->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_EFFECT, "TV01-001", false);
  start();
  runUntilEnd();
  EXPECT_EQ(results, std::vector<int>{0});
  EXPECT_TRUE(fs::exists(root() + "sounds/bgm/tarvo_title_loop.mp3"));
  // The card was registered without a letter, yet its files are found under the name with "A".
  EXPECT_TRUE(fs::exists(root() + CardData::createResourcePath("TV01-001A", CardData::RESOURCE_TYPE_CARD_ZOOM)));
  EXPECT_TRUE(fs::exists(root() + CardData::createResourcePath("TV01-001A", CardData::RESOURCE_TYPE_CUTIN)));
  // Kept for comparison by address after the following runs in this scene.
  LoadingWindowLayer* first = manager->getLoadingWindow();
  ASSERT_NE(first, nullptr);

  // The same scene keeps its window; an end callback may start the next run with a callback of its own.
  manager->registerTargetResource("documents/android");
  // This callback replaces itself while it is running and afterwards still reads `scene` through
  // its captured this, so the coordinator has to keep the running callback alive until it returns.
  manager->setDownloadEndCallback([this](ResourceManager* m, const ResourceManager::DownloadResult& r) {
    results.push_back(r.result);
    m->registerTargetResource("images/help");
    m->setDownloadEndCallback(
        [this](ResourceManager*, const ResourceManager::DownloadResult& next) { results.push_back(10 + next.result); });
    m->startDownload(scene, false);
  });
  // Called directly because start() would install its own callback over the one just set.
  manager->startDownload(scene, false);
  runUntilEnd();
  // If the first wait returned between the two runs, this one waits for the nested run; otherwise
  // it just steps twelve more frames.
  runUntilEnd();
  // The canned run and the documents run give 0 each; the nested run reports 10 + 0.
  EXPECT_EQ(results, (std::vector<int>{0, 0, 10}));
  EXPECT_EQ(manager->getLoadingWindow(), first);
  EXPECT_TRUE(fs::exists(root() + "images/help/help_001.png"));

  // A run in another scene gets a window of its own there.
  engine::Scene* other = engine::Scene::create();
  engine::Director::getInstance()->replaceScene(other);
  step(2);
  // start() passes this member to the coordinator, so it must name the new scene before the next
  // run.
  scene = other;
  // Without this, images/help would be up to date from the previous run and no loading window
  // would open.
  ResourceManager::clearCache();
  manager->registerTargetResource("images/help");
  start();
  runUntilEnd();
  EXPECT_EQ(results.back(), 0);
  ASSERT_NE(manager->getLoadingWindow(), nullptr);
  EXPECT_EQ(manager->getLoadingWindow()->getScene(), other);
}

}  // namespace
