// Standalone API and data server with a canned world, for running the game against it on this machine.
//   tarvo_server [--interrupted-duel] [port]      (default 8080, 0 takes a free port)
// Its duel is the demo duel (the dealing, then five turns); with --interrupted-duel, matching/check_battle
// reports that duel interrupted at turn 3 until it is given up or finished.
// A device that registers with it plays as a new player (terms, a nickname); any other as a returning one.
// It prints "API server at URL" and "data server at URL", then one line per request: "<path> <status>";
// a request that breaks the protocol is answered HTTP 400 and its line says why. The data server's files
// are made at start in a temporary directory of their own, removed at exit.
#include <stdlib.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Base/Settings.h"
#include "server/CannedDuelModes.h"
#include "server/CannedWorld.h"
#include "server/DataServer.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedBattle.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

std::string makeAssetDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvo-data-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : "";
}

// A device that registers with this server plays as a new player (tutorial step 0: the terms, then a
// nickname) until it has set its nickname and agreed; a device it has not seen register is a returning player.
// Installed over the canned world and the battles, whose answers it names the player in.
void installNewPlayer(testserver::LoopbackServer& server) {
  using testserver::RecordedRequest;
  using testserver::Reply;
  using testserver::Value;
  struct State {
    std::mutex mutex;
    bool registered = false;
    bool agreed = false;
    std::string nickname;
  };
  auto state = std::make_shared<State>();
  auto pass = [](testserver::LoopbackServer::Handler handler, const RecordedRequest& request) {
    return handler ? handler(request) : Reply::ok();
  };
  server.setHandler("device/register", [state, pass, canned = server.handler("device/register")](
                                           const RecordedRequest& request) {
    std::lock_guard<std::mutex> lock(state->mutex);
    state->registered = true;
    state->agreed = false;
    state->nickname.clear();
    return pass(canned, request);
  });
  server.setHandler("user/setnickname", [state](const RecordedRequest& request) {
    std::lock_guard<std::mutex> lock(state->mutex);
    state->nickname = request.decoded["nickname"].asString();
    return Reply::ok(Value::map({{"nickname", state->nickname}}));
  });
  server.setHandler("user/agreement_policy", [state, pass, canned = server.handler("user/agreement_policy")](
                                                 const RecordedRequest& request) {
    std::lock_guard<std::mutex> lock(state->mutex);
    state->agreed = true;
    return pass(canned, request);
  });
  server.setHandler("user/get", [state, pass, canned = server.handler("user/get")](const RecordedRequest& request) {
    Reply reply = pass(canned, request);
    std::lock_guard<std::mutex> lock(state->mutex);
    if (!state->registered || !reply.envelope) return reply;
    if (state->nickname.empty()) reply.fields.set("tutorial_step", Value(0));
    if (state->nickname.empty() || !state->agreed) reply.fields.set("is_agreement_policy", Value(0));
    if (!state->nickname.empty()) reply.fields.set("name", Value(state->nickname));
    return reply;
  });
  // A duel's result names the player by its nickname, as user/get does.
  server.setHandler("matching/result",
                    [state, pass, canned = server.handler("matching/result")](const RecordedRequest& request) {
                      Reply reply = pass(canned, request);
                      std::lock_guard<std::mutex> lock(state->mutex);
                      if (state->nickname.empty() || !reply.envelope || !reply.fields.has("home_user")) return reply;
                      Value home = reply.fields["home_user"];
                      home.set("name", Value(state->nickname));
                      reply.fields.set("home_user", home);
                      return reply;
                    });
}

bool parsePort(const char* text, int& port) {
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || v < 0 || v > 65535) return false;
  port = static_cast<int>(v);
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  int port = 8080;
  bool interrupted = false;
  int first = 1;
  if (argc > 1 && std::string(argv[1]) == "--interrupted-duel") {
    interrupted = true;
    first = 2;
  }
  if (argc > first + 1 || (argc == first + 1 && !parsePort(argv[first], port))) {
    std::fprintf(stderr,
                 "usage: tarvo_server [--interrupted-duel] [port]   (a number from 0 to 65535; 0 takes a free port)\n");
    return 2;
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  auto* settings = engine::Settings::getInstance();
  const std::string assets = makeAssetDir();
  if (assets.empty()) {
    std::fprintf(stderr, "no temporary directory for the data server\n");
    return 1;
  }
  std::mutex out;
  auto print = [&out](const std::string& line) {
    std::lock_guard<std::mutex> lock(out);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  int code = 0;
  try {
    loopback::DataServer data(assets);
    data.setCardFileSalt(settings->getString("card_file_salt"));
    if (!testserver::CannedWorld::writeAssets(data, assets)) std::fprintf(stderr, "canned assets incomplete\n");
    testserver::LoopbackServer server(settings->getString("message_salt"), "/api/", port,
                                      [&data](httplib::Server& http) { data.mount(http, "/api/"); });
    server.setRejectBadRequests(true);
    testserver::CannedWorld::install(server);
    testserver::CannedDuelModes::install(server);
    testserver::ScriptedBattles battles(server);
    battles.addDemo(1);
    if (interrupted) battles.resume(1, 3);
    installNewPlayer(server);
    print("API server at " + server.baseUrl());
    print("data server at http://127.0.0.1:" + std::to_string(server.port()) + "/");
    server.setRequestLog(print);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarvo_server: %s\n", e.what());
    code = 1;
  }
  std::error_code ec;
  std::filesystem::remove_all(assets, ec);
  return code;
}
