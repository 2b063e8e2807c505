// Standalone API server with a canned world, for running the game against it on this machine.
//   tarvo_server [port]      (default 8080; the API base URL is printed)
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "Base/Settings.h"
#include "server/CannedWorld.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedBattle.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  const int port = argc > 1 ? std::atoi(argv[1]) : 8080;
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  testserver::LoopbackServer server(engine::Settings::getInstance()->getString("message_salt"), "/api/", port);
  testserver::CannedWorld::install(server);
  testserver::ScriptedBattles battles(server);
  battles.addDemo(1);
  std::printf("API server at %s\n", server.baseUrl().c_str());
  std::fflush(stdout);
  // Protocol problems of the client's requests go to stderr as they come.
  std::size_t reported = 0;
  while (!g_stop) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto problems = server.problems();
    for (; reported < problems.size(); ++reported) std::fprintf(stderr, "%s\n", problems[reported].c_str());
  }
  return 0;
}
