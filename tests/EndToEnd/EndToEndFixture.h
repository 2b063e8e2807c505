#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Base/Settings.h"
#include "Core/AppDelegate.h"
#include "Engine/Director.h"
#include "Files/FileUtils.h"
#include "GameData/GameDataManager.h"
#include "Host/HostOptions.h"
#include "Host/HostRun.h"
#include "Host/PlayerScript.h"
#include "Net/HttpClient.h"
#include "server/CannedWorld.h"
#include "server/LoopbackServer.h"

// The whole game, launched on the host and played by a script against an in-process loopback server with
// its canned world, as ./run.sh plays it.
class EndToEndFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->reset();
    server = std::make_unique<testserver::LoopbackServer>(engine::Settings::getInstance()->getString("message_salt"));
    testserver::CannedWorld::install(*server);
    server->setRequestLog([this](const std::string& line) {
      std::lock_guard<std::mutex> lock(logMutex);
      serverLog.push_back(line);
    });
    engine::Settings::getInstance()->setString("api_end_point", server->baseUrl());
    GameDataManager::getInstance()->getUrlData()->setApiEndPoint(server->baseUrl());
  }

  void TearDown() override {
    run.reset();
    engine::HttpClient::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::Director::getInstance()->reset();
  }

  // Plays the script (the shipped default player when empty) until the scene; the exit code.
  int play(const std::string& until, const std::string& scriptText = "", int frames = 20000) {
    engine::PlayerScript script;
    std::string error;
    const bool parsed =
        scriptText.empty()
            ? engine::PlayerScript::load(std::string(TARVO_RESOURCES_DIR) + "/" + engine::HostOptions::DEFAULT_SCRIPT,
                                         script, error)
            : engine::PlayerScript::parse(scriptText, script, error);
    EXPECT_TRUE(parsed) << error;
    engine::HostOptions options;
    options.until = until;
    options.frames = frames;
    run = std::make_unique<engine::HostRun>(&app, options, std::move(script));
    run->setPrinter([](unsigned long, const std::string&) {});
    return run->run();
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

  AppDelegate app;
  std::unique_ptr<testserver::LoopbackServer> server;
  std::unique_ptr<engine::HostRun> run;
  std::mutex logMutex;
  std::vector<std::string> serverLog;
};
