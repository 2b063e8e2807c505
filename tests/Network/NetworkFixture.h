#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "Base/Settings.h"
#include "GameData/GameDataManager.h"
#include "GameData/GameDataType.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/Record/RecordCodec.h"
#include "Net/HttpClient.h"
#include "Network/HttpPump.h"
#include "server/LoopbackServer.h"

// Every test talks through the real client and libcurl to a loopback server of its own.
class NetworkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<testserver::LoopbackServer>(
        engine::Settings::getInstance()->getString(NetworkClient::MESSAGE_SALT_SETTING));
    GameDataManager::getInstance()->getUrlData()->setApiEndPoint(server->baseUrl());
    GameDataManager::getInstance()->getUserData()->setTutorialStep(TUTORIAL_STEP_FINISHED);
    client = NetworkClient::getInstance();
    client->setSessionId(server->issueSession());
    client->setFatalErrorDelegate(nullptr);
    client->setClock(nullptr);
  }

  void TearDown() override {
    // Nothing may be left in flight: a late answer would reach a callback of a finished test.
    EXPECT_TRUE(pumpUntil([] { return engine::HttpClient::getInstance()->getPendingCount() == 0; }));
    if (expectCleanRequests) {
      for (const auto& p : server->problems()) ADD_FAILURE() << p;
    }
  }

  // Delivers answers on this (the main) thread until done() holds; false after 5 s.
  static bool pumpUntil(const std::function<bool()>& done) { return pumpHttpUntil(done); }

  static bool pumpAll() {
    return pumpUntil([] { return engine::HttpClient::getInstance()->getPendingCount() == 0; });
  }

  std::unique_ptr<testserver::LoopbackServer> server;
  NetworkClient* client = nullptr;
  bool expectCleanRequests = true;
};

// A record as a server value: its fields by name, in declaration order.
template <typename Record>
testserver::Value toValue(const Record& record) {
  msgpack::sbuffer buf;
  msgpack::packer<msgpack::sbuffer> pk(buf);
  uint32_t count = 0;
  record.forEachField([&count](std::string_view, const auto&) { ++count; });
  pk.pack_map(count);
  record.forEachField([&pk](std::string_view key, const auto& value) {
    pk.pack(std::string(key));
    using T = std::decay_t<decltype(value)>;
    if constexpr (std::is_enum_v<T>)
      pk.pack(static_cast<int>(value));
    else
      recordcodec::packValue(pk, value);
  });
  return testserver::Value::parse(std::string(buf.data(), buf.size()));
}
