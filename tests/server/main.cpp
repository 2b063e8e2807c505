// Standalone API and data server with a canned world, for running the game against it on this machine.
//   tarvo_server [port]      (default 8080; the API base URL is printed)
// The data server's files are made at start in a temporary directory of their own, removed at exit.
#include <stdlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "Base/Settings.h"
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
}  // namespace

int main(int argc, char** argv) {
  const int port = argc > 1 ? std::atoi(argv[1]) : 8080;
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  auto* settings = engine::Settings::getInstance();
  const std::string assets = makeAssetDir();
  if (assets.empty()) {
    std::fprintf(stderr, "no temporary directory for the data server\n");
    return 1;
  }
  {
    loopback::DataServer data(assets);
    data.setCardFileSalt(settings->getString("card_file_salt"));
    if (!testserver::CannedWorld::writeAssets(data, assets)) std::fprintf(stderr, "canned assets incomplete\n");
    testserver::LoopbackServer server(settings->getString("message_salt"), "/api/", port,
                                      [&data](httplib::Server& http) { data.mount(http, "/api/"); });
    testserver::CannedWorld::install(server);
    testserver::ScriptedBattles battles(server);
    battles.addDemo(1);
    std::printf("API server at %s, data server at http://127.0.0.1:%d/\n", server.baseUrl().c_str(), server.port());
    std::fflush(stdout);
    // Protocol problems of the client's requests go to stderr as they come.
    std::size_t reported = 0;
    while (!g_stop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const auto problems = server.problems();
      for (; reported < problems.size(); ++reported) std::fprintf(stderr, "%s\n", problems[reported].c_str());
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(assets, ec);
  return 0;
}
