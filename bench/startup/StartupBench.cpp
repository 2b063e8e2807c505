// Launch to home for a returning player against the in-process loopback server, with 2,000 master card
// rows to sync: process CPU time (every thread, the server's included) and the share of it spent in the
// sync, the database, the downloads, layout loading and the loopback server, from CPU-time samples.
// The fades and timers run in virtual time. The figures are per launch, over five launches. Prints
// "startup_home figure ..." lines; no bound.
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "App/AppDelegate.h"
#include "Base/Settings.h"
#include "BenchTempDir.h"
#include "BenchWorld.h"
#include "CpuSampler.h"
#include "Engine/Director.h"
#include "Files/FileUtils.h"
#include "GameData/GameDataManager.h"
#include "Host/HostOptions.h"
#include "Host/HostRun.h"
#include "Host/PlayerScript.h"
#include "Native/JavaActivity.h"
#include "Net/HttpClient.h"
#include "server/CannedWorld.h"
#include "server/DataServer.h"
#include "server/LoopbackServer.h"
#include "server/MasterDataServer.h"

namespace {

const int CARD_ROWS = 2000;
const int LAUNCHES = 5;

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

std::vector<testserver::Value> cardRows() {
  std::vector<testserver::Value> rows;
  for (int i = 1; i <= CARD_ROWS; ++i) {
    const std::string id = std::to_string(i);
    rows.push_back(testserver::MasterDataServer::row(
        "MstCardRecord", {id, "1", std::to_string(1 + i / 200), std::to_string(1 + i % 5), id, std::to_string(1 + i % 2),
                          "カード" + id, std::to_string(i % 50), "20", "1", std::to_string(i % 10), "-1", "10", "0"}));
  }
  return rows;
}

// One launch of the game to home; false with the reason printed.
bool launchToHome(int& frames) {
  engine::PlayerScript script;
  std::string error;
  const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(engine::HostOptions::DEFAULT_SCRIPT);
  if (!engine::PlayerScript::load(path, script, error)) {
    std::printf("startup_home figure failed: %s\n", error.c_str());
    return false;
  }
  bool reached = false;
  {
    AppDelegate app;
    engine::HostOptions options;
    options.until = "MainScene";  // the default player's first checkpoint: home, before its duel
    engine::HostRun run(&app, options, std::move(script));
    run.setPrinter([](unsigned long, const std::string&) {});
    reached = run.run() == engine::HostRun::EXIT_REACHED;
    frames = run.getFramesRun();
    if (!reached) std::printf("startup_home figure failed: %s\n", run.getFailure().c_str());
  }
  // Scenes and caches go as in a new process; the app's files stay. Answers still in flight are
  // dropped with the scenes (the API client keeps its HTTP client).
  engine::Director::getInstance()->reset();
  engine::FileUtils::destroyInstance();
  return reached;
}

}  // namespace

int main() {
  const std::string dir = bench::makeTempDir("tarvo-startup-bench");
  if (dir.empty()) {
    std::printf("startup_home figure failed: no temporary directory\n");
    return 1;
  }
  if (!engine::JavaActivity::getInstance()->setFilesDir(dir + "/files")) {
    std::printf("startup_home figure failed: no files directory\n");
    return 1;
  }
  int code = 0;
  {
    bench::BenchWorld world(dir + "/data-server");
    testserver::LoopbackServer& server = world.server();
    if (!world.assetsComplete()) std::printf("startup_home figure note: canned assets incomplete\n");

    // The first launch makes the player and syncs the canned tables; it is not measured.
    int frames = 0;
    if (!launchToHome(frames)) {
      code = 1;
    } else {
      testserver::MasterDataServer master(server);
      master.setRows("mst_card", cardRows());
      master.setStale({"mst_card"});

      // Each launch syncs the 2,000 rows again (the table stays stale); several launches give the samples
      // enough to count.
      CpuSampler sampler;
      const auto wallStart = std::chrono::steady_clock::now();
      const double cpuStart = cpuMs();
      sampler.start();
      bool reached = true;
      for (int i = 0; i < LAUNCHES && reached; ++i) reached = launchToHome(frames);
      sampler.stop();
      const double cpu = (cpuMs() - cpuStart) / LAUNCHES;
      const double wall =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count() / LAUNCHES;
      const std::size_t pages = master.pagesAsked("mst_card").size() / LAUNCHES;
      if (!reached) {
        code = 1;
      } else {
        auto has = [](const std::string& s, const char* part) { return s.find(part) != std::string::npos; };
        const double sync = sampler.share([&](const std::string& s) {
          return has(s, "ClientDatabaseManager::") &&
                 (has(s, "ync") || has(s, "CheckUpdate") || has(s, "insertSyncRecords"));
        });
        const double database = sampler.share([&](const std::string& s) {
          return has(s, "ClientDatabaseManager") || has(s, "SqliteStatement") || has(s, "sqlcipher") ||
                 has(s, "sqlite3");
        });
        const double downloads = sampler.share([&](const std::string& s) {
          return has(s, "AssetsManager") || has(s, "AssetDownloader") || has(s, "ResourceManager") ||
                 has(s, "ZipExtractor");
        });
        const double layout = sampler.share([&](const std::string& s) {
          return has(s, "CSLoader") || has(s, "NodeReader") || has(s, "LayoutNodeData") || has(s, "ActionTimeline");
        });
        const double loopback = sampler.share(
            [&](const std::string& s) { return has(s, "testserver::") || has(s, "httplib::"); });
        std::printf(
            "startup_home figure cpu_ms=%.1f wall_ms=%.1f frames=%d card_rows=%d card_pages=%zu launches=%d "
            "samples=%d\n",
            cpu, wall, frames, CARD_ROWS, pages, LAUNCHES, sampler.getSampleCount());
        std::printf(
            "startup_home figure share_sync=%.0f%% share_database=%.0f%% share_downloads=%.0f%% share_layout=%.0f%% "
            "share_loopback_server=%.0f%%\n",
            sync * 100, database * 100, downloads * 100, layout * 100, loopback * 100);
      }
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return code;
}
