// The whole tour of the default player (launch, title, home, the duel, the gacha, the shop, home's menus, the
// other menu, the card screens, the deck editor, home), as ./run.sh plays it, each in a process of its own with
// its own loopback world and files directory: a first tour makes the player, and the second, the returning
// player's, is measured:
//   tour_longest_frame ratio R bound 0.25: the longest main-thread frame of the returning player's tour (its CPU
//     time) against the 16.7 ms budget of a 60 Hz frame, median over the processes.
// The figure lines name the scenes of each tour's longest frames, and the new player's longest frame.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Base/Log.h"
#include "BenchChild.h"
#include "BenchRatio.h"
#include "BenchTempDir.h"
#include "BenchTour.h"
#include "BenchWorld.h"
#include "Native/JavaActivity.h"
#include "server/ScriptedBattle.h"

namespace {

const int TOURS = 3;
const int SHOWN = 5;  // longest frames named per tour
const double FRAME_BUDGET_MS = 1000.0 / 60.0;

// The child: one tour in `dir`; "TOUR <frames> <longest ms>" then "FRAME <ms> <frame> <scene>" lines.
int tourChild(const std::string& dir) {
  engine::setLogSink([](const std::string&) {});
  if (!engine::JavaActivity::getInstance()->setFilesDir(dir + "/files")) return 1;
  bench::BenchWorld world(dir + "/data-server");
  testserver::ScriptedBattles battles(world.server());
  battles.addDemo(1);
  std::string error;
  std::vector<std::pair<double, std::pair<int, std::string>>> frames;
  auto observe = [&frames](double cpuMs) {
    frames.push_back({cpuMs, {static_cast<int>(frames.size()), engine::HostRun::shownScene()}});
  };
  // The first tour makes the player; the second is the returning player's, the one measured.
  engine::PlayerScript first, second;
  std::pair<double, std::string> newPlayer(0.0, "");
  auto observeFirst = [&newPlayer](double cpuMs) {
    if (cpuMs > newPlayer.first) newPlayer = {cpuMs, engine::HostRun::shownScene()};
  };
  const bool ended =
      bench::loadDefaultScript(false, first, error) && bench::playScript(std::move(first), observeFirst, error) &&
      bench::loadDefaultScript(false, second, error) && bench::playScript(std::move(second), observe, error);
  if (!ended || frames.empty()) {
    std::printf("FAILED %s\n", error.c_str());
    std::fflush(stdout);
    std::_Exit(1);
  }
  const size_t count = frames.size();
  const size_t shown = std::min<size_t>(SHOWN, count);
  std::partial_sort(frames.begin(), frames.begin() + static_cast<long>(shown), frames.end(),
                    [](const auto& a, const auto& b) { return a.first > b.first; });
  std::printf("TOUR %zu %f\n", count, frames[0].first);
  std::printf("NEW %.3f@%s\n", newPlayer.first, newPlayer.second.c_str());
  for (size_t i = 0; i < shown; ++i)
    std::printf("FRAME %.3f %d %s\n", frames[i].first, frames[i].second.first, frames[i].second.second.c_str());
  std::fflush(stdout);
  std::_Exit(0);
}

struct Tour {
  size_t frames = 0;
  double longestMs = 0;
  std::string longest;    // the longest frames, "ms@scene#frame"
  std::string newPlayer;  // the new player's longest frame, "ms@scene"
};

// Runs this program again as one tour; false with the reason printed.
bool tourProcess(const std::string& self, const std::string& dir, Tour& out) {
  std::string text;
  const bool ran = bench::runChild(self, {"--tour", dir}, text);
  const size_t at = text.find("TOUR ");
  if (!ran || at == std::string::npos ||
      std::sscanf(text.c_str() + at, "TOUR %zu %lf", &out.frames, &out.longestMs) != 2) {
    const size_t failed = text.find("FAILED ");
    const std::string why = failed == std::string::npos ? "no figures" : text.substr(failed + 7);
    std::printf("tour_frame figure failed: %s\n", why.substr(0, why.find('\n')).c_str());
    return false;
  }
  if (const size_t n = text.find("NEW "); n != std::string::npos)
    out.newPlayer = text.substr(n + 4, text.find('\n', n) - n - 4);
  for (size_t p = text.find("FRAME "); p != std::string::npos; p = text.find("FRAME ", p + 1)) {
    double ms = 0;
    int frame = 0;
    char scene[128] = {0};
    if (std::sscanf(text.c_str() + p, "FRAME %lf %d %127s", &ms, &frame, scene) == 3)
      out.longest += " " + std::to_string(ms).substr(0, 5) + "@" + scene + "#" + std::to_string(frame);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--tour") == 0) return tourChild(argv[2]);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string dir = bench::makeTempDir("tarvo-tour-bench");
  if (dir.empty()) {
    std::printf("tour_frame figure failed: no temporary directory\n");
    return 1;
  }
  int code = 0;
  std::vector<double> ratios;
  std::vector<Tour> tours;
  for (int i = 0; i < TOURS && code == 0; ++i) {
    const std::string tourDir = dir + "/tour" + std::to_string(i);
    std::filesystem::create_directories(tourDir);
    Tour tour;
    if (tourProcess(self, tourDir, tour)) {
      ratios.push_back(tour.longestMs / FRAME_BUDGET_MS);
      tours.push_back(tour);
    } else {
      code = 1;
    }
  }
  if (code == 0) {
    std::printf("tour_longest_frame ratio %.3f bound 0.25\n", bench::median(ratios));
    for (size_t i = 0; i < tours.size(); ++i)
      std::printf(
          "tour_longest_frame figure tour %zu: %zu frames, longest (ms@scene#frame):%s; the new player's "
          "tour before it (ms@scene): %s\n",
          i + 1, tours[i].frames, tours[i].longest.c_str(), tours[i].newPlayer.c_str());
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return code;
}
