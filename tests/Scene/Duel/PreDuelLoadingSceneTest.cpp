/*
 * Takes the loading scene from an accepted duel start to the finger, the duel or the title,
 * against a scripted server. Replies and layouts have to be in place before startLoading(),
 * because the scene begins its requests once it runs. The tests then wait on a condition and judge
 * the outcome by the last request path, the count of opened duels or the log.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Core/SceneRouter.h"
#include "Duel/Element/FingerToNext.h"
#include "Scene/Duel/PreDuelLoadingScene.h"
#include "Scene/SceneTest.h"
#include "Scene/Startup/TitleScene.h"
#include "server/ScriptedBattle.h"

using testserver::Reply;
using testserver::Value;

namespace {

constexpr uint32_t kBattleId = 4200;

struct Opened {
  int duels = 0;
};

}  // namespace

// The versus screen after a matching start, the duel scene replaced by a counter.
class PreDuelLoadingSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The base SetUp has to run first, as the battles are built on its server.
    battles = std::make_unique<testserver::ScriptedBattles>(*server);
    battle = &battles->add(kBattleId, "rival-3", "Rival");
    // The lambda captures this shared pointer by value, so the count lives as long as the
    // registration, even past the fixture.
    auto counter = opened;
    SceneRouter::registerScene(SceneId::Duel, [counter](const SceneArgs&) { ++counter->duels; });
  }

  void TearDown() override {
    SceneTest::TearDown();
    // Scene registrations are static and outlast a test; without this, later tests would get the
    // counter in place of the duel scene.
    AppRegistry::registerScenes();
  }

  PreDuelLoadingScene* startLoading() {
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    battles->startWith(kBattleId);
    bool started = false;
    struct Started {
      bool* started;
      void on(DuelController::UserMap&) { *started = true; }
    } onStarted{&started};
    // The delegate points at locals of this function, so the answer is awaited below before they
    // go out of scope.
    DuelController::getInstance()->requestStartDuel(MakeDelegate(&onStarted, &Started::on),
                                                    DuelController::ErrorDelegate(), 1, 1, "");
    EXPECT_TRUE(runUntil([&] { return started; }));
    return startScene<PreDuelLoadingScene>();
  }

  std::unique_ptr<testserver::ScriptedBattles> battles;
  testserver::ScriptedBattle* battle = nullptr;  // kept by battles
  std::shared_ptr<Opened> opened = std::make_shared<Opened>();
};

TEST_F(PreDuelLoadingSceneTest, CardsTheDatabaseDoesNotKnowLeaveNothingToLoadAndTheFingerComesAtOnce) {
  // Card 999 is not in the database, so even its cut-in flag leads to no download and the card
  // list stays the last request.
  battle->useCards = {
      Value::map({{"card_id", 999}, {"subspecies_no", 1}, {"has_cutin", 1}})};
  PreDuelLoadingScene* loading = startLoading();
  ASSERT_TRUE(runUntil([loading] { return loading->getFinger() != nullptr; }));
  const Paths paths = requestPaths();
  EXPECT_EQ(paths.back(), "matching/get_use_card");
  EXPECT_FALSE(ResourceManager::getInstance()->isDownloading());
}

TEST_F(PreDuelLoadingSceneTest, ASecondTapOnTheFingerOpensNoSecondDuel) {
  PreDuelLoadingScene* loading = startLoading();
  ASSERT_TRUE(runUntil([loading] { return loading->getFinger() != nullptr; }));
  loading->startDuel();
  // The first call has already counted one duel; this one must leave the count at 1.
  loading->startDuel();
  EXPECT_EQ(opened->duels, 1);
  if (engine::Node* node = loading->getFinger()->getDisplayObject()) {
    EXPECT_FALSE(node->isVisible());
  }
}

TEST_F(PreDuelLoadingSceneTest, ARefusedCardListLeadsStraightToTheTitle) {
  server->enqueue("matching/get_use_card", Reply::error(-301, "no battle"));
  // The returned pointer is not kept, because the title scene takes this scene's place.
  startLoading();
  ASSERT_TRUE(runUntilScene<TitleScene>());
  EXPECT_EQ(opened->duels, 0);
}

// A versus layout without its "MatchUpIn" animation: the step it would end goes on at once, and the log
// says why.
TEST_F(PreDuelLoadingSceneTest, AVersusLayoutWithoutItsInAnimationGoesOnAtOnce) {
  const std::string layouts = testenv::makeTempDir("versus-layouts");
  std::filesystem::create_directories(layouts + "/layer/bg");
  // The temporary stream closes at the end of this statement, so the layout is complete on disk
  // before the scene loads it.
  std::ofstream(layouts + "/layer/bg/LayerBgMatchUp.csb")
      << R"({"root": {"class": "Node", "name": "Layer", "size": [640, 1136]},
            "animations": [{"name": "MatchUpOut", "start": 0, "end": 10}]})";
  // Passing true puts the folder at the front of the search order, so this layout is found ahead
  // of the regular one.
  engine::FileUtils::getInstance()->addSearchPath(layouts, true);
  PreDuelLoadingScene* loading = startLoading();
  EXPECT_TRUE(runUntil([loading] { return loading->getFinger() != nullptr; }));
  EXPECT_EQ(requestPaths().back(), "matching/get_use_card");
  EXPECT_NE(std::find_if(logLines.begin(), logLines.end(),
                         [](const std::string& line) { return line.find("MatchUpIn") != std::string::npos; }),
            logLines.end());
  // With an error code, a failed removal does not throw and cannot fail the test.
  std::error_code ec;
  std::filesystem::remove_all(layouts, ec);
}
