// The ranking opened on an answer of 1,000 players against the in-process loopback server: every frame
// from the scene's start until all 1,000 rows are in the list is timed on the main thread, against the
// 16.7 ms budget of a 60 Hz frame.
//   ranking_open_1000 ratio R bound 0.25: the longest of those frames, median over the runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "App/AppRegistry.h"
#include "Base/Log.h"
#include "BenchRatio.h"
#include "BenchTempDir.h"
#include "BenchWorld.h"
#include "Core/GameCSLoader.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"
#include "Files/FileUtils.h"
#include "GameData/Network/NetworkClient.h"
#include "Net/HttpClient.h"
#include "Scene/Home/RankingScene.h"
#include "Widget/List/ScrollViewNode.h"

namespace {

const int RUNS = 7;
const int RANKERS = 1000;
const double FRAME_BUDGET_MS = 1000.0 / 60.0;

testserver::Value rankingAnswer() {
  testserver::Value list = testserver::Value::array();
  for (int i = 0; i < RANKERS; ++i) {
    list.items().push_back(testserver::Value::map({{"user_id", "u" + std::to_string(i)},
                                                   {"name", "プレイヤー" + std::to_string(i + 1)},
                                                   {"rank", 20 + i % 30},
                                                   {"rank_point", 100000 - i * 7},
                                                   {"ranking", i + 1},
                                                   {"favorite_card_id", 0},
                                                   {"favorite_card_subspecies_no", 0}}));
  }
  return testserver::Value::map(
      {{"rank", 12}, {"rank_point", 1250}, {"ranking", 42}, {"summary_date", "2016-03-05 09:00:00"}, {"list", list}});
}

// One opening; the longest frame in milliseconds, or -1 when the list did not fill in 30 s.
double openRanking() {
  engine::Director* director = engine::Director::getInstance();
  RankingScene* scene = RankingScene::create();
  if (!scene) return -1;
  director->replaceScene(scene);
  auto* http = engine::HttpClient::getInstance();
  double longest = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!scene->getListView() || scene->getListView()->getContentList().size() < static_cast<size_t>(RANKERS)) {
    if (std::chrono::steady_clock::now() > end) return -1;
    // Waiting for the answer is the network's time, not the frame's.
    if (http->getPendingCount() > 0) http->waitForResponse(std::chrono::milliseconds(2));
    longest = std::max(longest, bench::timeMs([director] { director->mainLoop(1.0f / 60); }));
  }
  // Back to an empty scene: the next run starts alike.
  director->replaceScene(engine::Scene::create());
  director->mainLoop(1.0f / 60);
  return longest;
}

}  // namespace

int main() {
  engine::setLogSink([](const std::string&) {});  // pictures and sounds are not on this machine
  const std::string dir = bench::makeTempDir("tarvo-ranking-bench");
  if (dir.empty()) {
    bench::printFigure("ranking_open_1000", "no temporary directory");
    return 0;
  }
  setenv("TARVO_FILES_DIR", dir.c_str(), 1);
  engine::FileUtils::getInstance()->addSearchPath("csbs");
  AppRegistry::registerReaders();
  std::vector<double> longest;
  {
    bench::BenchWorld world(dir + "/assets");
    const testserver::Value answer = rankingAnswer();
    world.server().setHandler("ranking/getlist",
                              [answer](const testserver::RecordedRequest&) { return testserver::Reply::ok(answer); });
    NetworkClient::getInstance()->setSessionId(world.server().issueSession());
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithRect("bench", engine::Rect(0, 0, 640, 1136)));
    director->runWithScene(engine::Scene::create());
    director->mainLoop(1.0f / 60);
    openRanking();  // warm-up: layouts read and parsed once
    for (int run = 0; run < RUNS; ++run) {
      const double ms = openRanking();
      if (ms < 0) {
        bench::printFigure("ranking_open_1000", "the list did not fill");
        return 0;
      }
      longest.push_back(ms);
    }
    director->reset();
  }
  const double ms = bench::median(longest);
  std::printf("ranking_open_1000 ratio %.2f bound 0.25\n", ms / FRAME_BUDGET_MS);
  bench::printFigure("ranking_open_1000",
                     "longest frame " + std::to_string(ms) + " ms over " + std::to_string(RANKERS) + " rows");
  GameCSLoader::finalize();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
