// Launch to home for a returning player against the loopback server, with 2,000 master card rows to
// sync, each launch a fresh process (as after the system ended the app): the key derivation and
// every cache start cold. The parent runs the API and data servers; each child plays one launch and
// reports its process CPU time, its frames, the longest main-thread frame (main-thread CPU time from
// one frame's start to the next, the launch itself counted as the first) and the shares of its CPU
// time, from CPU-time samples, spent in the sync, the database, the key derivations, the downloads
// and layout loading. The fades and timers run in virtual time.
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "App/AppDelegate.h"
#include "Base/Log.h"
#include "Base/Settings.h"
#include "BenchChild.h"
#include "BenchRatio.h"
#include "BenchTempDir.h"
#include "BenchWorld.h"
#include "CpuSampler.h"
#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "Files/FileUtils.h"
#include "GameData/GameDataManager.h"
#include "Host/HostOptions.h"
#include "Host/HostRun.h"
#include "Host/PlayerScript.h"
#include "Native/JavaActivity.h"
#include "server/CannedWorld.h"
#include "server/DataServer.h"
#include "server/LoopbackServer.h"
#include "server/MasterDataServer.h"

namespace {

const int CARD_ROWS = 2000;
const int LAUNCHES = 5;
const double FRAME_BUDGET_MS = 1000.0 / 60.0;

double clockMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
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

// What one launch reports to the parent.
struct Launch {
  double cpuMs = 0, wallMs = 0, longestFrameMs = 0;
  int frames = 0, samples = 0;
  double sync = 0, database = 0, keys = 0, downloads = 0, layout = 0;
};

// The child: one launch to home, its figures on stdout in one line.
int launchChild(const std::string& filesDir, const std::string& apiUrl, const std::string& dataUrl) {
  engine::setLogSink([](const std::string&) {});
  if (!engine::JavaActivity::getInstance()->setFilesDir(filesDir)) return 1;
  engine::Settings* settings = engine::Settings::getInstance();
  settings->setString("api_end_point", apiUrl);
  settings->setString("data_server_url", dataUrl);
  GameDataManager::getInstance()->getUrlData()->setApiEndPoint(apiUrl);
  GameDataManager::getInstance()->getUrlData()->setDataServerUrl(dataUrl);
  engine::PlayerScript script;
  std::string error;
  const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(engine::HostOptions::DEFAULT_SCRIPT);
  if (!engine::PlayerScript::load(path, script, error)) {
    std::fprintf(stderr, "startup: %s\n", error.c_str());
    return 1;
  }
  // The longest stretch of main-thread CPU time between the starts of two frames.
  double longest = 0.0;
  double last = clockMs(CLOCK_THREAD_CPUTIME_ID);
  static int frameTarget = 0;
  engine::Director::getInstance()->getScheduler()->schedulePerFrame(
      [&](float) {
        const double now = clockMs(CLOCK_THREAD_CPUTIME_ID);
        longest = std::max(longest, now - last);
        last = now;
      },
      &frameTarget, engine::Scheduler::PRIORITY_SYSTEM, false);

  CpuSampler sampler;
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = clockMs(CLOCK_PROCESS_CPUTIME_ID);
  sampler.start();
  Launch out;
  bool reached = false;
  {
    AppDelegate app;
    engine::HostOptions options;
    options.until = "MainScene";  // the default player's first checkpoint: home, before its duel
    engine::HostRun run(&app, options, std::move(script));
    run.setPrinter([](unsigned long, const std::string&) {});
    reached = run.run() == engine::HostRun::EXIT_REACHED;
    out.frames = run.getFramesRun();
    if (!reached) std::fprintf(stderr, "startup: %s\n", run.getFailure().c_str());
  }
  sampler.stop();
  out.longestFrameMs = std::max(longest, clockMs(CLOCK_THREAD_CPUTIME_ID) - last);
  out.cpuMs = clockMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
  out.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  out.samples = sampler.getSampleCount();
  auto has = [](const std::string& s, const char* part) { return s.find(part) != std::string::npos; };
  out.sync = sampler.share([&](const std::string& s) {
    return has(s, "ClientDatabaseManager::") && (has(s, "ync") || has(s, "CheckUpdate") || has(s, "insertSyncRecords"));
  });
  out.database = sampler.share([&](const std::string& s) {
    return has(s, "ClientDatabaseManager") || has(s, "SqliteStatement") || has(s, "sqlcipher") || has(s, "sqlite3");
  });
  out.keys = sampler.share([&](const std::string& s) {
    return has(s, "PKCS5_PBKDF2") || has(s, "ClientDatabaseKey") || has(s, "TextCipher");
  });
  out.downloads = sampler.share([&](const std::string& s) {
    return has(s, "AssetsManager") || has(s, "AssetDownloader") || has(s, "ResourceManager") || has(s, "ZipExtractor");
  });
  out.layout = sampler.share([&](const std::string& s) {
    return has(s, "CSLoader") || has(s, "NodeReader") || has(s, "LayoutNodeData") || has(s, "ActionTimeline");
  });
  std::printf("LAUNCH %d %f %f %f %d %f %f %f %f %f\n", out.samples, out.cpuMs, out.wallMs, out.longestFrameMs,
              out.frames, out.sync, out.database, out.keys, out.downloads, out.layout);
  std::fflush(stdout);
  // Leave as the system ends an app: nothing torn down that a real end would not.
  std::_Exit(reached ? 0 : 1);
}

// Runs this program again as one launch; false with the reason printed.
bool launchProcess(const std::string& self, const std::string& filesDir, const std::string& apiUrl,
                   const std::string& dataUrl, Launch& out) {
  std::string text;
  const bool ran = bench::runChild(self, {"--launch", filesDir, apiUrl, dataUrl}, text);
  const size_t at = text.find("LAUNCH ");
  if (!ran || at == std::string::npos ||
      std::sscanf(text.c_str() + at, "LAUNCH %d %lf %lf %lf %d %lf %lf %lf %lf %lf", &out.samples, &out.cpuMs,
                  &out.wallMs, &out.longestFrameMs, &out.frames, &out.sync, &out.database, &out.keys, &out.downloads,
                  &out.layout) != 10) {
    std::printf("launch_home figure failed: a launch did not reach home\n");
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--launch") == 0) return launchChild(argv[2], argv[3], argv[4]);
  engine::setLogSink([](const std::string&) {});
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string dir = bench::makeTempDir("tarvo-startup-bench");
  if (dir.empty()) {
    std::printf("launch_home figure failed: no temporary directory\n");
    return 1;
  }
  const std::string filesDir = dir + "/files";
  std::filesystem::create_directories(filesDir);
  int code = 0;
  {
    bench::BenchWorld world(dir + "/data-server");
    testserver::LoopbackServer& server = world.server();
    testserver::CannedWorld::hideNews(server);  // the launch goes straight home, as it measures
    const std::string dataUrl = world.dataUrl();
    if (!world.assetsComplete()) std::printf("launch_home figure note: canned assets incomplete\n");

    // The first launch makes the player and syncs the canned tables; it is not measured.
    Launch first;
    if (!launchProcess(self, filesDir, server.baseUrl(), dataUrl, first)) {
      code = 1;
    } else {
      testserver::MasterDataServer master(server);
      master.setRows("mst_card", cardRows());
      master.setStale({"mst_card"});
      // Each launch syncs the 2,000 rows again (the table stays stale).
      std::vector<Launch> launches;
      for (int i = 0; i < LAUNCHES && code == 0; ++i) {
        Launch one;
        if (launchProcess(self, filesDir, server.baseUrl(), dataUrl, one)) {
          launches.push_back(one);
        } else {
          code = 1;
        }
      }
      if (code == 0) {
        std::vector<double> frameRatios, cpu, wall;
        Launch shares;
        int samples = 0;
        std::string longest;
        for (const Launch& l : launches) {
          frameRatios.push_back(l.longestFrameMs / FRAME_BUDGET_MS);
          cpu.push_back(l.cpuMs);
          wall.push_back(l.wallMs);
          longest += " " + std::to_string(l.longestFrameMs).substr(0, 5);
          samples += l.samples;
          for (auto [sum, part] : {std::pair{&shares.sync, l.sync}, {&shares.database, l.database}, {&shares.keys, l.keys},
                                   {&shares.downloads, l.downloads}, {&shares.layout, l.layout}}) {
            *sum += part * l.samples;
          }
        }
        const double n = samples > 0 ? samples : 1;
        std::printf("launch_longest_frame ratio %.2f bound 0.5\n", bench::median(frameRatios));
        std::printf("launch_longest_frame figure longest main-thread frame per launch (ms):%s\n", longest.c_str());
        std::printf("launch_home figure cpu_ms=%.1f wall_ms=%.1f frames=%d card_rows=%d card_pages=%zu launches=%d "
                    "samples=%d (medians, fresh processes, the servers' own CPU not counted)\n",
                    bench::median(cpu), bench::median(wall), launches.back().frames, CARD_ROWS,
                    master.pagesAsked("mst_card").size() / LAUNCHES, LAUNCHES, samples);
        std::printf("launch_home figure share_sync=%.0f%% share_database=%.0f%% share_key_derivation=%.0f%% "
                    "share_downloads=%.0f%% share_layout=%.0f%%\n",
                    shares.sync / n * 100, shares.database / n * 100, shares.keys / n * 100,
                    shares.downloads / n * 100, shares.layout / n * 100);
      }
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return code;
}
