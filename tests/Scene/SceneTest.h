#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Base/Settings.h"
#include "Core/AutoScaleLayer.h"
#include "Core/EventManager.h"
#include "Core/NativeBridge.h"
#include "Core/UrlScheme.h"
#include "Duel/DuelController.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/Record/UserHelpStateRecord.h"
#include "Native/JavaActivity.h"
#include "Net/HttpClient.h"
#include "Scene/BaseScene.h"
#include "Scene/Startup/TitleScene.h"
#include "TempDir.h"
#include "UI/EditBox.h"
#include "UI/Text.h"
#include "Widget/Window/BaseWindowNode.h"
#include "Widget/Window/ConnectWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/Kit/TextBoxNode.h"
#include "Widget/Layer/TitleLayer.h"
#include "Widget/Tutorial/TutorialManager.h"
#include "Widget/WidgetTest.h"
#include "server/CannedWorld.h"
#include "server/DataServer.h"
#include "server/LoopbackServer.h"

// A scene under test runs on the Director's virtual clock against a loopback server with the canned
// world, in the app files directory of this test process (emptied for every test).
class SceneTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath("csbs");
    wipeStorage();
    engine::JavaActivity::getInstance()->restoreDefaults();
    server = std::make_unique<testserver::LoopbackServer>(
        engine::Settings::getInstance()->getString(NetworkClient::MESSAGE_SALT_SETTING));
    testserver::CannedWorld::install(*server);
    testserver::CannedWorld::hideNews(*server);  // the title leads straight home; news tests bring their own
    GameDataManager::getInstance()->getUrlData()->setApiEndPoint(server->baseUrl());
    dataRoot = testenv::makeTempDir("scene-data");
    dataServer = std::make_unique<loopback::DataServer>(dataRoot);
    ASSERT_TRUE(dataServer->start());
    GameDataManager::getInstance()->getUrlData()->setDataServerUrl(dataServer->url());
    // What the start-up check downloads, as the data server holds it.
    publish("sounds", {{"se/se_001.mp3", "x"}});
    publish("documents/android", {{"user_policy.txt", "The terms of use."}});
    publish("images/help", {{"home_1.png", "x"}});
    resetPlayer();
    NetworkClient* client = NetworkClient::getInstance();
    client->setSessionId("");
    client->setDeviceId("");
    client->setFatalErrorDelegate(nullptr);
    UrlScheme::getInstance()->URLClear();
    ClientDatabaseManager::setReturnToTitleHandler(&TitleScene::returnToTitle);
  }

  void TearDown() override {
    if (HasFailure()) {
      for (const auto& line : logLines) std::fprintf(stderr, "log: %s\n", line.c_str());
      for (const auto& path : requestPaths()) std::fprintf(stderr, "request: %s\n", path.c_str());
    }
    // No answer may arrive after the test: it would reach a scene of the next one.
    EXPECT_TRUE(settle());
    for (const auto& problem : server->problems()) ADD_FAILURE() << problem;
    ClientDatabaseManager::setReturnToTitleHandler(nullptr);
    dataServer->stop();
    ResourceManager::destroyInstance();
    NetworkIndicator::destroyInstance();
    std::error_code ec;
    std::filesystem::remove_all(dataRoot, ec);
    engine::JavaActivity::getInstance()->restoreDefaults();
    TutorialManager::destroyInstance();
    DuelController::getInstance()->clear();
    engine::Director::getInstance()->reset();
    WidgetTest::TearDown();
  }

  // Puts a download target on the data server: its files and both manifests.
  void publish(const std::string& target, const std::vector<std::pair<std::string, std::string>>& files,
               const std::string& version = "1") {
    const std::filesystem::path dir = std::filesystem::path(dataRoot) / target;
    std::string assets;
    for (const auto& [name, content] : files) {
      std::filesystem::create_directories((dir / name).parent_path());
      std::ofstream(dir / name, std::ios::binary) << content;
      assets += std::string(assets.empty() ? "" : ",") + "\"" + name + "\":{\"md5\":\"" + NativeBridge::md5(content) +
                "\",\"compressed\":false}";
    }
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "version.manifest") << "{\"version\":\"" << version << "\"}";
    std::ofstream(dir / "project.manifest") << "{\"version\":\"" << version << "\",\"assets\":{" << assets << "}}";
  }

  // Card pictures come from the API base, as on the device: the API server then answers the data
  // server's routes too.
  void mountDataServerOnApi() {
    server = std::make_unique<testserver::LoopbackServer>(
        engine::Settings::getInstance()->getString(NetworkClient::MESSAGE_SALT_SETTING), "/api/", 0,
        [this](httplib::Server& routes) { dataServer->mount(routes); });
    testserver::CannedWorld::install(*server);
    testserver::CannedWorld::hideNews(*server);
    GameDataManager::getInstance()->getUrlData()->setApiEndPoint(server->baseUrl());
    GameDataManager::getInstance()->getUrlData()->setDataServerUrl("http://127.0.0.1:" +
                                                                   std::to_string(server->port()) + "/");
  }

  static void wipeStorage() {
    std::error_code ec;
    std::filesystem::remove_all(NativeBridge::getKeepingStoragePath(), ec);
    std::filesystem::remove_all(NativeBridge::getCacheStoragePath(), ec);
    ClientDatabaseManager::getInstance()->clear();
  }

  static void resetPlayer() {
    UserData* user = GameDataManager::getInstance()->getUserData();
    *user = UserData();
  }

  // A player who played on this device before: device and user id stored, tables up to date.
  void makeReturningPlayer() {
    ASSERT_TRUE(NetworkClient::saveDeviceId("device-0001"));
    ASSERT_TRUE(UserData::saveMyUserId("100000001"));
    GameDataManager::getInstance()->getUserData()->setUserId("100000001");
    nothingStale();
  }

  static void markHelpSeen(int helpId) {
    UserHelpStateRecord state;
    state.help_id = std::to_string(helpId);
    state.regist_date = state.update_date = "2016-03-05 09:07:03";
    ASSERT_TRUE(ClientDatabaseManager::getInstance()->updateUserHelpState({state}));
  }

  void nothingStale() {
    server->setHandler("master_data/check_update", [](const testserver::RecordedRequest&) {
      return testserver::Reply::ok(testserver::Value::map({{"result", testserver::Value::array()}}));
    });
  }

  // Steps frames (delivering answers as they come) until done() holds; false after `frames` frames of game
  // time. A frame while a request or a download is in flight is not counted: how long those take is the
  // machine's business, not the game's. A server that never answers still fails the wait after a minute.
  bool runUntil(const std::function<bool()>& done, int frames = kRunUntilFrames) {
    auto* http = engine::HttpClient::getInstance();
    const auto hung = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int counted = 0;
    while (!done()) {
      bool waiting = false;
      if (http->getPendingCount() > 0) {
        http->waitForResponse(std::chrono::milliseconds(2));
        waiting = true;
      } else if (ResourceManager::getInstance()->isDownloading()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        waiting = true;
      } else if (engine::Director::getInstance()->getScheduler()->hasBackgroundWork()) {
        // A picture decoded or a key derived on another thread: its time is the machine's, not the game's.
        engine::Director::getInstance()->getScheduler()->waitForBackgroundWork(std::chrono::milliseconds(2));
        waiting = true;
      }
      if (!waiting && ++counted > frames) return false;
      if (std::chrono::steady_clock::now() > hung) return false;
      step();
    }
    return true;
  }
  // Two minutes of game time at 60 frames a second.
  static constexpr int kRunUntilFrames = 7200;

  template <class T>
  T* runningScene() const {
    return dynamic_cast<T*>(engine::Director::getInstance()->getRunningScene());
  }

  // Until T runs and its fade has ended.
  template <class T>
  bool runUntilScene() {
    return runUntil([this] { return runningScene<T>() && !engine::Director::getInstance()->getNextScene(); });
  }

  // Until nothing is in flight and the scene has settled for a few frames.
  bool settle() {
    const auto idle = [] {
      return engine::HttpClient::getInstance()->getPendingCount() == 0 &&
             !ResourceManager::getInstance()->isDownloading();
    };
    if (!runUntil(idle)) return false;
    step(60);
    if (!runUntil(idle)) return false;
    // What the last answer started (a window closing, a fade) plays out.
    step(30);
    return runUntil(idle);
  }

  // A scene entered with a running session, as after the title's chain.
  template <class T>
  T* startScene() {
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    T* next = T::create();
    EXPECT_NE(next, nullptr);
    engine::Director::getInstance()->replaceScene(next);
    EXPECT_TRUE(settle());
    return next;
  }

  TitleScene* startTitle() {
    TitleScene* title = TitleScene::create();
    EXPECT_NE(title, nullptr);
    engine::Director::getInstance()->replaceScene(title);
    step(2);
    return title;
  }

  // The player's touch on the title once its animation has ended.
  void touchTitle(TitleScene* title) {
    ASSERT_TRUE(runUntil([title] { return title->getTitleLayer()->isEndAnimation(); }));
    const engine::Vec2 point(320, 568);
    engine::NodeDriver::touchBegin(point);
    step();
    engine::NodeDriver::touchEnd(point);
    step();
  }

  // Waits for the window to be open, then taps its button "Window/<name>".
  bool tapWindowButton(BaseWindowNode* window, const std::string& name) {
    if (!window) return false;
    if (!runUntil([window] { return window->getState() == BaseWindowNode::STATE_OPENED; })) return false;
    // As a player would, wait for a connecting window above it to go.
    if (!runUntil([window] {
          const BaseWindowNode* connecting = NetworkIndicator::getInstance()->getWindow();
          return !connecting || !connecting->getScene() || connecting->getState() == BaseWindowNode::STATE_CLOSED ||
                 connecting->getLocalZOrder() < window->getLocalZOrder();
        })) {
      return false;
    }
    const bool tapped = engine::NodeDriver::tap(window, "Window/" + name + "/Button");
    step();
    return tapped;
  }

  // Types into the text box of an input window as the keyboard would (the box keeps its length limit).
  static void typeInto(BaseWindowNode* window, const std::string& text) {
    auto* box = dynamic_cast<TextBoxNode*>(engine::NodeDriver::findNode(window, "Window/TextBox"));
    ASSERT_NE(box, nullptr);
    box->getEditBox()->openKeyboard();
    box->getEditBox()->typeText(text);
    box->getEditBox()->closeKeyboard();
  }

  // The text of the message window's "Window/Text".
  static std::string windowText(BaseWindowNode* window) {
    auto* text =
        window ? dynamic_cast<engine::ui::Text*>(engine::NodeDriver::findNode(window, "Window/Text")) : nullptr;
    return text ? text->getString() : "<no text>";
  }

  std::vector<std::string> requestPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : server->requests()) paths.push_back(request.path);
    return paths;
  }

  // The windows of the running scene that are opening or open, in draw order.
  std::vector<BaseWindowNode*> openWindows() const {
    std::vector<BaseWindowNode*> windows;
    auto* scene = dynamic_cast<BaseScene*>(engine::Director::getInstance()->getRunningScene());
    if (scene) collectOpenWindows(scene->getRootLayer(), windows);
    return windows;
  }

  template <class T>
  T* openWindowOf() const {
    for (BaseWindowNode* window : openWindows()) {
      if (auto* typed = dynamic_cast<T*>(window)) return typed;
    }
    return nullptr;
  }

  static void collectOpenWindows(engine::Node* node, std::vector<BaseWindowNode*>& windows) {
    if (!node) return;
    for (engine::Node* child : node->getChildren()) {
      auto* window = dynamic_cast<BaseWindowNode*>(child);
      if (window &&
          (window->getState() == BaseWindowNode::STATE_OPENING || window->getState() == BaseWindowNode::STATE_OPENED)) {
        windows.push_back(window);
      }
      collectOpenWindows(child, windows);
    }
  }

  std::unique_ptr<testserver::LoopbackServer> server;
  std::string dataRoot;
  std::unique_ptr<loopback::DataServer> dataServer;
};

using Paths = std::vector<std::string>;
