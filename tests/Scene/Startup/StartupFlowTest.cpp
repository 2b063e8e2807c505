/*
 * Runs the start-up chain from the title touch to home and through its branches: terms, news, an
 * interrupted duel, refused calls, a moved device and an error on home. A test first prepares the
 * saved player, local database rows and server answers, because the chain runs on by itself after
 * the touch until a window needs a tap. It then compares the exact list of API calls and checks
 * which scene and windows are left. Game data, the client database, the duel controller and the
 * scene registrations are shared singletons or static state, so a test that changes a registration
 * has to restore it.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "App/AppRegistry.h"
#include "Core/SceneRouter.h"
#include "Core/SystemText.h"
#include "Duel/DuelController.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "GameData/GameDataManager.h"
#include "GameData/Record/Master/MstNewsRecord.h"
#include "Scene/Startup/InformationStartScene.h"
#include "Scene/Home/MainScene.h"
#include "Scene/Duel/PreDuelLoadingScene.h"
#include "Scene/SceneTest.h"
#include "Scene/Startup/UserPolicyCheckScene.h"
#include "Widget/Window/CheckUserPolicyWindowLayer.h"
#include "Widget/Window/HelpWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/SelectWindowLayer.h"
#include "server/MasterDataServer.h"
#include "server/ScriptedBattle.h"

using testserver::Reply;
using testserver::ScriptedBattles;
using testserver::Value;

namespace {

// Tests that call markHelpSeen for the home page reach home with no help window and no help/check
// call. The others expect both, so the two expectations have to change together.
class StartupFlowTest : public SceneTest {
 protected:
  // Touches the title and runs until the chain has left it for T.
  template <class T>
  T* startFromTitle() {
    // T must be given explicitly, as no argument names it. The result can be null when the chain
    // ended in another scene. The checks here are EXPECT and do not stop the caller, so tests
    // assert the pointer before using it.
    TitleScene* title = startTitle();
    touchTitle(title);
    EXPECT_TRUE(runUntilScene<T>());
    EXPECT_TRUE(settle());
    return runningScene<T>();
  }

  // Writes one news row straight into the client database. An ASSERT that fails here leaves only
  // this helper, and the test itself goes on.
  static void addNews(const std::string& id, const std::string& title) {
    ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
    ASSERT_TRUE(db->openDB());
    MstNewsRecord news;
    news.news_id = id;
    news.title = title;
    news.body = "body of " + title;
    // The id doubles as the sort value. With ids 1 and 2 the news list returns 2 first, which the
    // news test relies on.
    news.order = id;
    // The period is wide enough to cover the day the test runs, so the entry counts as current.
    news.start = "2000-01-01 00:00:00";
    news.finish = "2099-12-31 23:59:59";
    news.day_of_week = "-1";
    EXPECT_TRUE(db->insertMstNews(news));
    db->closeDB();
  }
};

}  // namespace

TEST_F(StartupFlowTest, ReturningPlayerGoesFromTheTitleToHome) {
  makeReturningPlayer();
  TitleScene* title = startTitle();
  // Touches before the title animation has ended are not taken.
  engine::NodeDriver::tapAt(engine::Vec2(320, 568));
  step(5);
  EXPECT_TRUE(title->isWaitingForTouch());
  // The early tap must leave no trace: the title is still waiting and nothing was sent.
  EXPECT_TRUE(requestPaths().empty());

  touchTitle(title);
  EXPECT_FALSE(title->isWaitingForTouch());
  // A second touch starts nothing more.
  engine::NodeDriver::tapAt(engine::Vec2(320, 568));
  ASSERT_TRUE(runUntilScene<MainScene>());
  ASSERT_TRUE(settle());

  // An exact comparison, so a second chain started by the second touch would show as repeated
  // calls.
  EXPECT_EQ(requestPaths(), (Paths{"session/init", "user/get", "master_data/check_update", "matching/check_battle",
                                   "notice/status", "help/check"}));
  const UserData* user = GameDataManager::getInstance()->getUserData();
  EXPECT_EQ(user->getUserName(), "テスト");
  EXPECT_EQ(user->getTutorialStep(), TUTORIAL_STEP_FINISHED);
  // The home help page is the one window open.
  ASSERT_EQ(openWindows().size(), 1u);
  // The size was asserted just before, so index 0 exists. The cast gives null for any other kind
  // of window.
  EXPECT_NE(dynamic_cast<HelpWindowLayer*>(openWindows()[0]), nullptr);
}

// A table whose page answer is refused keeps its old rows, and the check goes on with the next table.
TEST_F(StartupFlowTest, ATableThatKeepsItsOldRowsDoesNotStopTheCheck) {
  makeReturningPlayer();
  // Added before the check runs, so there is an old row that the refused answer could damage.
  addNews("1", "old news");
  testserver::MasterDataServer master(*server);
  master.setRows("mst_news", {testserver::MasterDataServer::row(
                                 "MstNewsRecord", {"2", "new news", "body", "1", "2000-01-01 00:00:00",
                                                   "2099-01-01 00:00:00", "-1"})});
  // Two tables are marked stale, so that the second shows whether the check goes on after the
  // first was refused.
  master.setStale({"mst_news", "mst_item"});
  // Every page answers as page 3: not the page asked for.
  master.setStuckPage(3);
  // The old entry is still current, so the news open after the check.
  ASSERT_NE(startFromTitle<InformationStartScene>(), nullptr);
  // Each table was asked for page 0 once and then given up. The braces build a list with the
  // single element 0, not an empty one.
  EXPECT_EQ(master.pagesAsked("mst_news"), std::vector<int>{0});
  EXPECT_EQ(master.pagesAsked("mst_item"), std::vector<int>{0});
  const std::vector<NewsData*> news = ClientDatabaseManager::getInstance()->getNewsList();
  // One entry means that "new news" from the refused page was not stored beside the old row.
  ASSERT_EQ(news.size(), 1u);
  EXPECT_EQ(news[0]->getTitle(), "old news");
  // The list holds plain pointers that the caller owns, so they are deleted here.
  for (NewsData* entry : news) delete entry;
}

TEST_F(StartupFlowTest, TermsOnlyAskForConsentThenRunTheDataCheck) {
  makeReturningPlayer();
  // With the home help already seen, home opens with no window, as the last check expects.
  markHelpSeen(TutorialManager::TUTORIAL_ID_HOME);
  // The player is known and past the tutorial, but the agreement flag is 0. That leads to
  // UserPolicyCheckScene, which asks for consent only and not for a nickname.
  server->setHandler("user/get", [](const testserver::RecordedRequest&) {
    return Reply::ok(Value::map({{"user_id", "100000001"},
                                 {"name", "P"},
                                 {"rank", 2},
                                 {"tutorial_step", 99999999},
                                 {"is_agreement_policy", 0}}));
  });
  auto* terms = startFromTitle<UserPolicyCheckScene>();
  ASSERT_NE(terms, nullptr);
  CheckUserPolicyWindowLayer* consent = terms->getCheckUserPolicyWindow();
  // The window found open must be the very one the scene owns, not just another of the same type.
  EXPECT_EQ(openWindowOf<CheckUserPolicyWindowLayer>(), consent);

  // Disagreeing shows why and sends nothing; the consent stays beneath.
  const size_t sent = requestPaths().size();
  ASSERT_TRUE(tapWindowButton(consent, "DisAgreeButton"));
  EXPECT_EQ(windowText(terms->getMessageWindow()), SystemText::get("ST_MSG_DISAGREE_USER_POLICY"));
  ASSERT_TRUE(tapWindowButton(terms->getMessageWindow(), "OkButton"));
  step(20);
  EXPECT_EQ(requestPaths().size(), sent);
  EXPECT_EQ(openWindowOf<CheckUserPolicyWindowLayer>(), consent);

  ASSERT_TRUE(tapWindowButton(consent, "AgreeButton"));
  ASSERT_TRUE(runUntilScene<MainScene>());
  ASSERT_TRUE(settle());
  // The agreement is sent before the update check, so the data check waits for the consent.
  EXPECT_EQ(requestPaths(), (Paths{"session/init", "user/get", "user/agreement_policy", "master_data/check_update",
                                   "matching/check_battle", "notice/status"}));
  EXPECT_TRUE(openWindows().empty());
}

// A refused agreement leads back to the title with no dialog to confirm, as the test taps nothing
// after AgreeButton.
TEST_F(StartupFlowTest, RefusedAgreementGoesBackToTheTitle) {
  makeReturningPlayer();
  server->setHandler("user/get", [](const testserver::RecordedRequest&) {
    return Reply::ok(Value::map({{"user_id", "1"}, {"tutorial_step", 1000}, {"is_agreement_policy", 0}}));
  });
  // Queued before the touch, but used only when the consent is sent later in the chain.
  server->enqueue("user/agreement_policy", Reply::error(-1401, "no"));
  auto* terms = startFromTitle<UserPolicyCheckScene>();
  ASSERT_NE(terms, nullptr);
  ASSERT_TRUE(tapWindowButton(terms->getCheckUserPolicyWindow(), "AgreeButton"));
  ASSERT_TRUE(runUntilScene<TitleScene>());
  // The title that comes back can be touched again, so the player can retry.
  EXPECT_TRUE(runningScene<TitleScene>()->isWaitingForTouch());
}

TEST_F(StartupFlowTest, CurrentNewsOpenAfterStartUpAndNextGoesHome) {
  makeReturningPlayer();
  markHelpSeen(TutorialManager::TUTORIAL_ID_HOME);
  addNews("1", "Maintenance");
  addNews("2", "New pack");
  auto* news = startFromTitle<InformationStartScene>();
  ASSERT_NE(news, nullptr);
  ASSERT_EQ(news->getInformationList().getNewsList().size(), 2u);
  // Entry 2 comes before entry 1 although it was inserted later, because the higher order value is
  // listed first.
  EXPECT_EQ(news->getInformationList().getNewsList()[0]->getTitle(), "New pack");

  auto* next = engine::NodeDriver::findNode(news->getRootLayer(), "LayerContentsInformationStart/NextButton/Button");
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(engine::NodeDriver::tapNode(next));
  // One step lets the first tap take effect before the second is tried.
  step();
  // Once only: the button is off during the fade.
  engine::NodeDriver::tapNode(next);
  ASSERT_TRUE(runUntilScene<MainScene>());
  ASSERT_TRUE(settle());
  EXPECT_EQ(requestPaths(),
            (Paths{"session/init", "user/get", "master_data/check_update", "matching/check_battle", "notice/status"}));
}

// Answering No gives the duel up: the client surrenders, fetches the result and takes its own rank
// from it before going home.
TEST_F(StartupFlowTest, InterruptedDuelAnsweredNoSurrendersAndTakesOverTheRank) {
  makeReturningPlayer();
  markHelpSeen(TutorialManager::TUTORIAL_ID_HOME);
  ScriptedBattles battles(*server);
  testserver::ScriptedBattle& battle = battles.add(77);
  // The result lists the player as home_user with rank 9 and the rival with rank 4. The two ranks
  // differ, so that the final check can tell whose was taken.
  battle.result = Value::map({{"window_type", 1},
                              {"winner", 2},
                              {"home_user", ScriptedBattles::opponentInfo("100000001", "テスト", 9, 0, 0)},
                              {"away_user", ScriptedBattles::opponentInfo("opponent-1", "Rival", 4, 0, 0)}});
  // Makes matching/check_battle report battle 77 as still running. The second argument is the
  // turn, as the next test reads 3 back from the duel controller.
  battles.resume(77, 3);
  TitleScene* title = startTitle();
  touchTitle(title);
  // The chain stops at this question, so the test waits for the window and not for a scene.
  ASSERT_TRUE(runUntil([this] { return openWindowOf<SelectWindowLayer>() != nullptr; }));
  SelectWindowLayer* question = openWindowOf<SelectWindowLayer>();
  EXPECT_EQ(question->getLocalZOrder(), BaseDataCheckScene::SELECT_WINDOW_Z_ORDER);
  EXPECT_EQ(windowText(question), SystemText::get("ST_MSG_CONFIRM_BACK_TO_INTERRUPTED_DUEL"));

  ASSERT_TRUE(tapWindowButton(question, "NoButton"));
  ASSERT_TRUE(runUntilScene<MainScene>());
  ASSERT_TRUE(settle());
  // The surrender has to precede the request for the result, and both come before home asks for
  // notice/status.
  EXPECT_EQ(requestPaths(), (Paths{"session/init", "user/get", "master_data/check_update", "matching/check_battle",
                                   "battle/surrender", "matching/result", "notice/status"}));
  EXPECT_TRUE(battles.battle(77).surrendered);
  // 9 is the rank in the entry with the player's own id.
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getRank(), 9);
}

// Yes opens the pre-duel loading scene by id, with the battle held by the duel controller; cards not
// known on this device need no download first.
TEST_F(StartupFlowTest, InterruptedDuelAnsweredYesOpensThePreDuelLoading) {
  std::vector<unsigned int> battleAtPreDuel;
  // Replaces the registered scene with a callback that only records the battle id at the moment of
  // opening. It refers to the local vector, so the registration must not outlive this test;
  // registerScenes below puts the usual ones back.
  SceneRouter::registerScene(SceneId::PreDuelLoading, [&battleAtPreDuel](const SceneArgs&) {
    battleAtPreDuel.push_back(DuelController::getInstance()->getBattleId());
  });
  makeReturningPlayer();
  ScriptedBattles battles(*server);
  battles.add(78);
  battles.resume(78, 3);
  TitleScene* title = startTitle();
  touchTitle(title);
  ASSERT_TRUE(runUntil([this] { return openWindowOf<SelectWindowLayer>() != nullptr; }));
  ASSERT_TRUE(tapWindowButton(openWindowOf<SelectWindowLayer>(), "YesButton"));
  // The callback creates no scene, so there is none to wait for, and the test lets the pending
  // work finish instead.
  ASSERT_TRUE(settle());
  AppRegistry::registerScenes();
  // A list with the single element 78: the scene was opened once, and the controller already held
  // the battle by then.
  EXPECT_EQ(battleAtPreDuel, std::vector<unsigned int>{78});
  EXPECT_EQ(DuelController::getInstance()->getTurn(), 3);
  EXPECT_FALSE(battles.battle(78).surrendered);
  EXPECT_FALSE(NetworkIndicator::getInstance()->isVisible());
  // The list ends at check_battle: neither a surrender nor a request for the result is sent.
  EXPECT_EQ(requestPaths(), (Paths{"session/init", "user/get", "master_data/check_update", "matching/check_battle"}));
}

// A refused check_battle, surrender or result used to leave the title stuck; it starts over instead.
TEST_F(StartupFlowTest, RefusedDuelAnswersGoBackToTheTitle) {
  // Three full starts run inside one test, each refusing a different call. The trace names that
  // call when a check fails.
  for (const char* refused : {"matching/check_battle", "battle/surrender", "matching/result"}) {
    SCOPED_TRACE(refused);
    // The fixture is set up only once for all three rounds, so storage and the request log are
    // cleared by hand. Otherwise the calls of an earlier round would remain in the list.
    wipeStorage();
    makeReturningPlayer();
    server->clearRequests();
    ScriptedBattles battles(*server);
    battles.add(79);
    battles.resume(79, 1);
    // Only this path is refused. The calls before it are answered normally, so the chain gets that
    // far.
    server->enqueue(refused, Reply::error(-301, "refused"));
    TitleScene* title = startTitle();
    touchTitle(title);
    // When check_battle itself is refused, no duel is reported and the question does not appear.
    // The other two calls are reached only by answering No.
    if (std::string(refused) != "matching/check_battle") {
      ASSERT_TRUE(runUntil([this] { return openWindowOf<SelectWindowLayer>() != nullptr; }));
      ASSERT_TRUE(tapWindowButton(openWindowOf<SelectWindowLayer>(), "NoButton"));
    }
    ASSERT_TRUE(runUntil([this, title] {
      return runningScene<TitleScene>() && runningScene<TitleScene>() != title &&
             !engine::Director::getInstance()->getNextScene();
    }));
    ASSERT_TRUE(settle());
    // The refused call is also the last one: a refused surrender, for example, is not followed by
    // matching/result.
    EXPECT_EQ(requestPaths().back(), refused);
    EXPECT_TRUE(runningScene<TitleScene>()->isWaitingForTouch());
  }
}

TEST_F(StartupFlowTest, MovedDeviceWipesLocalDataAndRegistersANewDevice) {
  makeReturningPlayer();
  // A cached file and a news row stand for the two kinds of local data that have to disappear,
  // files and database content.
  const std::string cacheFile = NativeBridge::getCacheStoragePath() + "Resources/sounds/old.mp3";
  std::filesystem::create_directories(std::filesystem::path(cacheFile).parent_path());
  std::ofstream(cacheFile) << "x";
  addNews("1", "old news");
  // Queued once, so only the first session/init is refused and the one after the new registration
  // succeeds.
  server->enqueue("session/init", Reply::error(-102, "moved"));
  TitleScene* title = startTitle();
  touchTitle(title);
  ASSERT_TRUE(runUntil([title] { return title->getMessageWindow()->getState() == BaseWindowNode::STATE_OPENED; }));
  EXPECT_EQ(windowText(title->getMessageWindow()), SystemText::get("ST_ERROR_NETWORK_102"));
  // Nothing more is sent until the message is confirmed.
  EXPECT_EQ(requestPaths(), Paths{"session/init"});

  ASSERT_TRUE(tapWindowButton(title->getMessageWindow(), "OkButton"));
  ASSERT_TRUE(runUntilScene<MainScene>());
  ASSERT_TRUE(settle());
  // After OkButton the chain resumes without another title touch: it registers a device, then
  // opens the session again.
  EXPECT_EQ(requestPaths(),
            (Paths{"session/init", "device/register", "session/init", "user/get", "master_data/check_update",
                   "matching/check_battle", "notice/status", "help/check"}));
  EXPECT_FALSE(std::filesystem::exists(cacheFile));
  // The empty news table is also why the chain ends at home and not in InformationStartScene.
  EXPECT_EQ(ClientDatabaseManager::getInstance()->getNewsNum(), 0);
  std::string deviceId;
  ASSERT_TRUE(NetworkClient::loadDeviceId(deviceId));
  // The returning player had the same device id, so this shows only that an id is stored again
  // after the wipe. The new registration itself is proved by device/register in the list above.
  EXPECT_EQ(deviceId, "device-0001");
  EXPECT_EQ(UserData::loadMyUserId(), "100000001");
}

TEST_F(StartupFlowTest, DeviceIdFileWithoutItsIdRebuildsTheTitleWithoutARequest) {
  ASSERT_TRUE(UserData::saveMyUserId("100000001"));
  // The directory has to exist before the file can be written into it.
  std::filesystem::create_directories(NativeBridge::getKeepingStoragePath());
  // Despite its name the map holds one entry. The file can be read as a map but has no device id
  // in it, which is a different case from a missing file.
  engine::ValueMap empty;
  empty["other"] = engine::Value("x");
  ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(empty, NetworkClient::getDeviceIdFilePath()));
  TitleScene* title = startTitle();
  touchTitle(title);
  ASSERT_TRUE(runUntil([this, title] {
    return runningScene<TitleScene>() && runningScene<TitleScene>() != title &&
           !engine::Director::getInstance()->getNextScene();
  }));
  // Neither device/register nor session/init was sent, so the broken file is not treated as a new
  // device.
  EXPECT_TRUE(requestPaths().empty());
}

TEST_F(StartupFlowTest, FatalErrorOnHomeShowsTheWindowThenANewTitle) {
  makeReturningPlayer();
  // Refuses a call made at home, so MainScene is still reached and the error window appears over
  // it.
  server->enqueue("notice/status", Reply::error(-3, "broken"));
  auto* home = startFromTitle<MainScene>();
  ASSERT_NE(home, nullptr);
  MessageWindowLayer* fatal = openWindowOf<MessageWindowLayer>();
  ASSERT_NE(fatal, nullptr);
  EXPECT_EQ(fatal->getLocalZOrder(), BaseScene::FATAL_ERROR_WINDOW_Z_ORDER);
  // The raw code, with its sign, has to be part of the text.
  EXPECT_NE(windowText(fatal).find("-3"), std::string::npos);
  ASSERT_TRUE(tapWindowButton(fatal, "OkButton"));
  ASSERT_TRUE(runUntilScene<TitleScene>());
  EXPECT_TRUE(runningScene<TitleScene>()->isWaitingForTouch());
}
