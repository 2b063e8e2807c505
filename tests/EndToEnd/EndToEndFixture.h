#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "App/AppDelegate.h"
#include "Base/Settings.h"
#include "Core/NativeBridge.h"
#include "Duel/DuelController.h"
#include "Engine/Director.h"
#include "Files/FileUtils.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataManager.h"
#include "Host/HostOptions.h"
#include "Host/HostRun.h"
#include "Host/PlayerScript.h"
#include "Native/JavaActivity.h"
#include "Net/HttpClient.h"
#include "TempDir.h"
#include "Widget/Tutorial/TutorialManager.h"
#include "Widget/Window/NetworkIndicator.h"
#include "server/CannedDuelModes.h"
#include "server/CannedWorld.h"
#include "server/DataServer.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedBattle.h"

// The whole game, launched on the host and played by a script against an in-process loopback server with
// its canned world, as ./run.sh plays it.
class EndToEndFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->reset();
    // A device that never ran the game: the kept and cached data of this process's own files directory
    // emptied (the database keeps the directory it first saw, so it is one per process).
    ASSERT_FALSE(processFilesDir().empty());
    ASSERT_TRUE(engine::JavaActivity::getInstance()->setFilesDir(processFilesDir()));
    std::error_code ec;
    std::filesystem::remove_all(NativeBridge::getKeepingStoragePath(), ec);
    std::filesystem::remove_all(NativeBridge::getCacheStoragePath(), ec);
    ClientDatabaseManager::getInstance()->clear();
    // The data server with its canned files, on the API server's port, as the standalone server runs it.
    engine::Settings* settings = engine::Settings::getInstance();
    assets = testenv::makeTempDir("e2e-data");
    ASSERT_FALSE(assets.empty());
    data = std::make_unique<loopback::DataServer>(assets);
    data->setCardFileSalt(settings->getString("card_file_salt"));
    ASSERT_TRUE(testserver::CannedWorld::writeAssets(*data, assets));
    server = std::make_unique<testserver::LoopbackServer>(
        settings->getString("message_salt"), "/api/", 0,
        [this](httplib::Server& http) { data->mount(http, "/api/"); });
    server->setRejectBadRequests(true);  // as the standalone server does
    testserver::CannedWorld::install(*server);
    testserver::CannedDuelModes::install(*server);
    // The duel the default player plays, as the standalone server holds it.
    demoBattles = std::make_unique<testserver::ScriptedBattles>(*server);
    demoBattles->addDemo(1);
    server->setRequestLog([this](const std::string& line) {
      std::lock_guard<std::mutex> lock(logMutex);
      serverLog.push_back(line);
    });
    const std::string dataUrl = "http://127.0.0.1:" + std::to_string(server->port()) + "/";
    settings->setString("api_end_point", server->baseUrl());
    settings->setString("data_server_url", dataUrl);
    GameDataManager::getInstance()->getUrlData()->setApiEndPoint(server->baseUrl());
    GameDataManager::getInstance()->getUrlData()->setDataServerUrl(dataUrl);
  }

  void TearDown() override {
    run.reset();
    // Answers still in flight reach the game now, not a later test (the API client keeps the HTTP client).
    engine::HttpClient* http = engine::HttpClient::getInstance();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (http->getPendingCount() > 0 && std::chrono::steady_clock::now() < end) {
      http->waitForResponse(std::chrono::milliseconds(5));
      engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    EXPECT_EQ(http->getPendingCount(), 0);
    // What the run left in the game's singletons goes with it: a download the last scene started would
    // otherwise hold the next run's start-up.
    ResourceManager::destroyInstance();
    NetworkIndicator::destroyInstance();
    TutorialManager::destroyInstance();
    DuelController::getInstance()->clear();
    server.reset();
    data.reset();
    std::error_code ec;
    if (!assets.empty()) std::filesystem::remove_all(assets, ec);
    engine::FileUtils::destroyInstance();
    engine::Director::getInstance()->reset();
  }

  // The shipped default player's start-up part: its steps up to the first arrival at home.
  static std::string defaultPlayer() {
    const std::string text = wholeDefaultPlayer();
    const std::string home = "\nwait scene MainScene\n";
    const std::size_t end = text.find(home);
    return end == std::string::npos ? text : text.substr(0, end + home.size());
  }

  // The default player up to its n-th arrival at home (1: the start-up part, 2: after the first tour stop...).
  static std::string defaultPlayerUntilHome(int n) {
    const std::string text = wholeDefaultPlayer();
    const std::string home = "\nwait scene MainScene\n";
    std::size_t end = 0;
    for (int i = 0; i < n; ++i) {
      const std::size_t at = text.find(home, end);
      if (at == std::string::npos) return text;
      end = at + home.size();
    }
    return text.substr(0, end);
  }

  // The default player's start-up part, every block of the whole player, and the main steps of one stop of its
  // tour: those from its n-th arrival at home to the next (1: the duel, 2: the gacha, 3: the news and the shop...).
  static std::string defaultPlayerTourStop(int n) {
    const std::string startUp = defaultPlayer();
    std::istringstream rest(wholeDefaultPlayer().substr(startUp.size()));
    std::string blocks, steps, line;
    bool inBlock = false;
    int arrivals = 1;
    while (std::getline(rest, line)) {
      const std::string trimmed = line.substr(std::min(line.find_first_not_of(' '), line.size()));
      if (trimmed.rfind("on ", 0) == 0) inBlock = true;
      if (inBlock) {
        blocks += line + "\n";
        if (trimmed == "end") inBlock = false;
        continue;
      }
      if (arrivals == n) steps += line + "\n";
      if (trimmed == "wait scene MainScene") ++arrivals;
    }
    return startUp + "timeout 60\n" + blocks + steps;
  }

  // The script without the block that starts with the line `header`, for a test whose own block takes its place.
  static std::string withoutBlock(const std::string& text, const std::string& header) {
    const std::size_t start = text.find(header + "\n");
    const std::size_t end = start == std::string::npos ? start : text.find("\nend\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "no block " << header;
      return text;
    }
    return text.substr(0, start) + text.substr(end + 5);
  }

  // The whole default player, as ./run.sh plays it.
  static std::string wholeDefaultPlayer() {
    std::ifstream file(std::string(TARVO_RESOURCES_DIR) + "/" + engine::HostOptions::DEFAULT_SCRIPT);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // Plays the script (the default player to home when empty) until the scene; the exit code.
  int play(const std::string& until, const std::string& scriptText = "", int frames = 20000) {
    engine::PlayerScript script;
    std::string error;
    EXPECT_TRUE(engine::PlayerScript::parse(scriptText.empty() ? defaultPlayer() : scriptText, script, error))
        << error;
    engine::HostOptions options;
    options.until = until;
    options.frames = frames;
    run = std::make_unique<engine::HostRun>(&app, options, std::move(script));
    logFrames.clear();
    run->setPrinter([this](unsigned long frame, const std::string&) { logFrames.push_back(frame); });
    return run->run();
  }

  // The frame of the run's first line that is `line`; -1 when none.
  long frameOf(const std::string& line) const {
    const auto& log = run->getLog();
    const auto at = std::find(log.begin(), log.end(), line);
    const std::size_t i = static_cast<std::size_t>(at - log.begin());
    return at == log.end() || i >= logFrames.size() ? -1 : static_cast<long>(logFrames[i]);
  }

  // The scenes landed on and the windows opened or closed, in order, from the run's log, without the text an
  // opened window shows. The connecting and download windows are left out: they come and go with the server's
  // speed and what the device holds.
  std::vector<std::string> screens() const {
    std::vector<std::string> lines;
    for (const auto& line : run->getLog()) {
      if ((line.rfind("scene ", 0) != 0 && line.rfind("window ", 0) != 0) || isProgressWindow(line)) continue;
      const std::size_t text = line.rfind("window ", 0) == 0 ? line.find(" opened: ") : std::string::npos;
      lines.push_back(text == std::string::npos ? line : line.substr(0, text + 7));
    }
    return lines;
  }

  // The run's open windows, the connecting and download windows left out.
  std::vector<std::string> openWindows() const {
    std::vector<std::string> windows;
    for (const auto& window : run->getOpenWindows())
      if (!isProgressWindow(window)) windows.push_back(window);
    return windows;
  }

  static bool isProgressWindow(const std::string& line) {
    return line.find("ConnectWindowLayer") != std::string::npos || line.find("LoadingWindowLayer") != std::string::npos;
  }

  // The API paths the server received, in order.
  std::vector<std::string> requestPaths() const {
    std::vector<std::string> paths;
    for (const auto& r : server->requests()) paths.push_back(r.path);
    return paths;
  }

  std::vector<std::string> serverLines() {
    std::lock_guard<std::mutex> lock(logMutex);
    return serverLog;
  }

  // The app's files directory of this test process, inside its temporary directory (removed when it exits).
  static const std::string& processFilesDir() {
    static const std::string dir = testenv::makeTempDir("e2e-files");
    return dir;
  }

  AppDelegate app;
  std::string assets;  // the data server's files
  std::unique_ptr<loopback::DataServer> data;  // outlives the server that mounts its routes
  std::unique_ptr<testserver::LoopbackServer> server;
  std::unique_ptr<testserver::ScriptedBattles> demoBattles;
  std::unique_ptr<engine::HostRun> run;
  std::vector<unsigned long> logFrames;  // the frame of each line of the run's log
  std::mutex logMutex;
  std::vector<std::string> serverLog;
};
