// Standalone API server with a canned world, for running the game against it on this machine.
//   tarvo_server [port]      (default 8080, 0 takes a free port; the API base URL is printed first)
// Every request then prints one line, "<path> <status>"; a request that breaks the protocol is
// answered HTTP 400 and its line says why.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "Base/Settings.h"
#include "server/CannedWorld.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedBattle.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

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
  if (argc > 2 || (argc == 2 && !parsePort(argv[1], port))) {
    std::fprintf(stderr, "usage: tarvo_server [port]   (a number from 0 to 65535; 0 takes a free port)\n");
    return 2;
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  std::mutex out;
  auto print = [&out](const std::string& line) {
    std::lock_guard<std::mutex> lock(out);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  try {
    testserver::LoopbackServer server(engine::Settings::getInstance()->getString("message_salt"), "/api/", port);
    server.setRejectBadRequests(true);
    testserver::CannedWorld::install(server);
    testserver::ScriptedBattles battles(server);
    battles.addDemo(1);
    print("API server at " + server.baseUrl());
    server.setRequestLog(print);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarvo_server: %s\n", e.what());
    return 1;
  }
  return 0;
}
