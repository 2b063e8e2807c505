// The scripted duel played whole by the default player against the in-process loopback server (launch, home,
// the duel, home: the player's script cut after the duel, so no run uses up the world's holdings): the main
// thread's CPU time per frame while the duel scene runs, against the 16.7 ms budget of a 60 Hz frame.
//   duel_busiest_frame ratio R bound 0.05: the busiest frame of each run (the one that took the most CPU:
//     where the most effects, processes and Lua calls are alive at once), median over the runs;
//   duel_mean_frame ratio R bound 0.01: the mean frame over the whole duel, median over the runs.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "BenchTempDir.h"
#include "BenchTour.h"
#include "BenchWorld.h"
#include "Host/HostRun.h"
#include "Native/JavaActivity.h"
#include "server/ScriptedBattle.h"

namespace {

const int RUNS = 5;
const double FRAME_BUDGET_MS = 1000.0 / 60.0;

struct DuelFrames {
  double busiestMs = 0;
  double meanMs = 0;
  int frames = 0;
  std::string busiest;  // the busiest few, "ms#frame" (counted from the duel scene's first)
};

// One launch to home, the duel and home again; false with the reason printed.
bool playDuel(DuelFrames& out) {
  engine::PlayerScript script;
  std::string error;
  std::vector<double> frames;
  auto observe = [&frames](double cpuMs) {
    if (engine::HostRun::shownScene() == "DuelScene") frames.push_back(cpuMs);
  };
  const bool ended =
      bench::loadDefaultScript(true, script, error) && bench::playScript(std::move(script), observe, error);
  if (!ended) std::printf("duel_frame figure failed: %s\n", error.c_str());
  if (!ended || frames.empty()) return false;
  double total = 0;
  for (double ms : frames) total += ms;
  out.busiestMs = *std::max_element(frames.begin(), frames.end());
  out.meanMs = total / static_cast<double>(frames.size());
  out.frames = static_cast<int>(frames.size());
  std::vector<int> order(frames.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  const size_t shown = std::min<size_t>(5, order.size());
  std::partial_sort(order.begin(), order.begin() + static_cast<long>(shown), order.end(),
                    [&frames](int a, int b) { return frames[a] > frames[b]; });
  for (size_t i = 0; i < shown; ++i)
    out.busiest += " " + std::to_string(frames[order[i]]).substr(0, 5) + "#" + std::to_string(order[i]);
  return true;
}

}  // namespace

int main() {
  const std::string dir = bench::makeTempDir("tarvo-duel-bench");
  if (dir.empty() || !engine::JavaActivity::getInstance()->setFilesDir(dir + "/files")) {
    std::printf("duel_frame figure failed: no files directory\n");
    return 1;
  }
  int code = 0;
  {
    bench::BenchWorld world(dir + "/data-server");
    testserver::ScriptedBattles battles(world.server());
    battles.addDemo(1);
    if (!world.assetsComplete()) std::printf("duel_frame figure note: canned assets incomplete\n");

    // The first run makes the player, syncs and downloads; it is not measured.
    DuelFrames first;
    if (!playDuel(first)) {
      code = 1;
    } else {
      std::vector<double> busiest, mean;
      int frames = 0;
      std::string busiestFrames;
      for (int i = 0; i < RUNS; ++i) {
        DuelFrames run;
        if (!playDuel(run)) {
          code = 1;
          break;
        }
        busiest.push_back(run.busiestMs);
        mean.push_back(run.meanMs);
        frames = run.frames;
        busiestFrames = run.busiest;
      }
      if (code == 0) {
        const double b = bench::median(busiest), m = bench::median(mean);
        std::printf("duel_busiest_frame ratio %.4f bound 0.05\n", b / FRAME_BUDGET_MS);
        std::printf("duel_mean_frame ratio %.4f bound 0.01\n", m / FRAME_BUDGET_MS);
        std::printf("duel_frame figure busiest %.3f ms mean %.4f ms over %d duel frames, %d runs\n", b, m, frames,
                    RUNS);
        std::printf("duel_frame figure the last run's busiest frames (ms#frame):%s\n", busiestFrames.c_str());
      }
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return code;
}
