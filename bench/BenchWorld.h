#pragma once

// The API and data servers as the standalone server runs them, in-process, with the canned world; the game's
// settings point at them. The data server's files live in a directory the caller gives.
#include <filesystem>
#include <string>

#include "Base/Settings.h"
#include "GameData/GameDataManager.h"
#include "server/CannedDuelModes.h"
#include "server/CannedWorld.h"
#include "server/DataServer.h"
#include "server/LoopbackServer.h"

namespace bench {

class BenchWorld {
 public:
  explicit BenchWorld(const std::string& assets)
      : data_(prepared(assets)),
        server_(engine::Settings::getInstance()->getString("message_salt"), "/api/", 0,
                [this](httplib::Server& http) { data_.mount(http, "/api/"); }) {
    engine::Settings* settings = engine::Settings::getInstance();
    testserver::CannedWorld::install(server_);
    testserver::CannedDuelModes::install(server_);
    assetsComplete_ = testserver::CannedWorld::writeAssets(data_, assets);
    dataUrl_ = "http://127.0.0.1:" + std::to_string(server_.port()) + "/";
    settings->setString("api_end_point", server_.baseUrl());
    settings->setString("data_server_url", dataUrl_);
    GameDataManager::getInstance()->getUrlData()->setApiEndPoint(server_.baseUrl());
    GameDataManager::getInstance()->getUrlData()->setDataServerUrl(dataUrl_);
  }

  testserver::LoopbackServer& server() { return server_; }
  bool assetsComplete() const { return assetsComplete_; }
  const std::string& dataUrl() const { return dataUrl_; }

 private:
  static const std::string& prepared(const std::string& assets) {
    std::filesystem::create_directories(assets);
    return assets;
  }

  struct Data : loopback::DataServer {
    explicit Data(const std::string& root) : loopback::DataServer(root) {
      setCardFileSalt(engine::Settings::getInstance()->getString("card_file_salt"));
    }
  };

  Data data_;  // outlives the server that mounts its routes
  testserver::LoopbackServer server_;
  bool assetsComplete_ = false;
  std::string dataUrl_;
};

}  // namespace bench
