/*
 * Plays whole launches of the game against a scripted server and checks what each one left behind:
 * the order of requests, the scenes and windows shown, and the stored ids or user data. Each test
 * first prepares the device and the server's answers, then calls play() with a player script, and
 * only afterwards reads the logs. Answers set with setHandler() stay for the run, while enqueue()
 * supplies a single one ahead of the canned world's. The expected request lists are exact in
 * nearly all tests, so an added or reordered call in the start-up chain shows up here.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EndToEnd/EndToEndFixture.h"
#include "Core/NativeBridge.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/UserData.h"
#include "server/MasterDataServer.h"
#include "server/ScriptedBattle.h"

namespace {

using Lines = std::vector<std::string>;

class StartUpFlowTest : public EndToEndFixture {
 protected:
  // A player who played on this device before: device and user id stored.
  static void makeReturningPlayer() {
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_TRUE(NetworkClient::saveDeviceId("device-0001"));
    ASSERT_TRUE(UserData::saveMyUserId("100000001"));
  }

  // Makes the update check list no tables, so a run goes on without any
  // master_data/get_latest_data request. It has to be called before play(), because the check
  // happens during the run.
  void nothingStale() {
    server->setHandler("master_data/check_update", [](const testserver::RecordedRequest&) {
      return testserver::Reply::ok(testserver::Value::map({{"result", testserver::Value::array()}}));
    });
  }

  // user/get answers this player once.
  void answerUserGet(int tutorialStep, int agreed, const std::string& userId = "100000001") {
    // Used for the runs that need a particular account. With `agreed` 0 the consent window
    // appears: step 99999999 leads to UserPolicyCheckScene, step 0 to UserRegisterScene where a
    // nickname is asked for first. With `agreed` 1 the player goes home without it.
    server->enqueue("user/get", testserver::Reply::ok(testserver::Value::map(
                                    {{"user_id", userId}, {"name", "テスト"}, {"rank", 1}, {"medal", 100},
                                     {"exp", 0}, {"gem", 50}, {"favorite_card_id", 1}, {"favorite_subspecies_no", 1},
                                     {"tutorial_step", tutorialStep}, {"old_user_id", 0},
                                     {"is_agreement_policy", agreed}})));
  }

  // The lines of the run's log that start with `prefix`.
  Lines logLines(const std::string& prefix) const {
    Lines lines;
    // Unlike the entries of screens(), these lines keep the text after the window's name, for
    // example "window InformationWindowLayer opened: お知らせ", so a test can check which entry was
    // shown.
    for (const auto& line : run->getLog())
      if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
  }

  // The default player, then on at home until its help page is open.
  static std::string defaultPlayerToHomeHelp() { return defaultPlayer() + "\nwait window HelpWindowLayer\n"; }
};

TEST_F(StartUpFlowTest, ReturningPlayerWithNothingStaleGoesStraightHome) {
  makeReturningPlayer();
  nothingStale();
  ASSERT_EQ(play("MainScene", defaultPlayerToHomeHelp()), engine::HostRun::EXIT_REACHED) << run->getFailure();
  // The stored device id spares the run device/register, and the empty update check spares it the
  // table downloads. The last three calls are made around the arrival at home.
  EXPECT_EQ(requestPaths(), (Lines{"url/get", "session/init", "user/get", "master_data/check_update",
                                   "matching/check_battle", "notice/status", "help/check"}));
  EXPECT_EQ(screens(), (Lines{"scene TitleScene", "scene MainScene", "window HelpWindowLayer opened"}));
  EXPECT_EQ(openWindows(), Lines{"HelpWindowLayer"});
  // The text behind "after " varies from run to run, so only the fixed beginning of the last line
  // is compared.
  EXPECT_EQ(run->getLog().back().rfind("running scene MainScene after ", 0), 0u) << run->getLog().back();
  EXPECT_TRUE(server->problems().empty());
}

TEST_F(StartUpFlowTest, FirstLaunchRegistersTheDeviceAndSyncsTheCannedTables) {
  // The run ./run.sh plays: the default player alone, ending as home lands and starts its own calls.
  ASSERT_EQ(play("MainScene"), engine::HostRun::EXIT_REACHED) << run->getFailure();
  Lines expected{"url/get", "device/register", "session/init", "user/get", "master_data/check_update"};
  Lines paths = requestPaths();
  // The number of pages is taken from the run itself, so adding a canned table doesn't break the
  // test. Their place is still checked: with 12 pages the expected list has 5 + 12 + 1 = 18
  // entries, and the pages must form one block between the update check and matching/check_battle.
  const std::size_t pages = static_cast<std::size_t>(std::count(paths.begin(), paths.end(), "master_data/get_latest_data"));
  EXPECT_GE(pages, 10u);  // the canned tables that hold rows
  expected.insert(expected.end(), pages, "master_data/get_latest_data");
  expected.push_back("matching/check_battle");
  // Home's own first call leaves as it lands; whether the server has it yet is a matter of timing.
  if (paths.size() > expected.size()) {
    // With 18 entries expected and 19 received, the nineteenth has to be notice/status. It is then
    // cut off so that the exact comparison below holds whether or not that call arrived in time.
    EXPECT_EQ(paths[expected.size()], "notice/status");
    paths.resize(expected.size());
  }
  EXPECT_EQ(paths, expected);
  // The canned world's news at start, its first entry read by the default player, then home.
  EXPECT_EQ(screens(), (Lines{"scene TitleScene", "scene InformationStartScene", "window InformationWindowLayer opened",
                              "window InformationWindowLayer closed", "scene MainScene"}));
  EXPECT_EQ(logLines("window InformationWindowLayer opened"),
            (Lines{"window InformationWindowLayer opened: ショップに新商品"}));
  EXPECT_TRUE(openWindows().empty());
  // Every call the host printed is one the server logged, with the same code, in the same order.
  Lines printed;
  // "server /api/" is 12 characters long, so "server /api/url/get 200" becomes "url/get 200", the
  // form the server logs.
  for (const auto& line : run->getLog())
    if (line.rfind("server /api/", 0) == 0) printed.push_back(line.substr(12));
  // The data server's downloads share the server's log; the API calls are compared.
  Lines logged;
  for (const auto& line : serverLines())
    if (line.rfind("GET ", 0) != 0) logged.push_back(line);
  // The server may have logged a last call whose answer the run no longer printed, so the printed
  // lines need only match the beginning of the logged ones. This check also keeps the end iterator
  // below inside `logged`.
  ASSERT_LE(printed.size(), logged.size());
  EXPECT_EQ(printed, (Lines{logged.begin(), logged.begin() + static_cast<std::ptrdiff_t>(printed.size())}));
}

// Leaves out nothingStale(), since its empty answer would contradict the one table that has to be
// downloaded here.
TEST_F(StartUpFlowTest, NewsAtStartThenHome) {
  makeReturningPlayer();
  testserver::MasterDataServer master(*server);
  master.setRows("mst_news", {testserver::MasterDataServer::row(
                                 "MstNewsRecord", {"1", "お知らせ", "メンテナンスのお知らせです。", "1",
                                                   "2000-01-01 00:00:00", "2099-01-01 00:00:00", "-1"})});
  // One stale table gives exactly one master_data/get_latest_data in the expected requests. The
  // row set above is what the news scene then shows, which the title in the log line confirms.
  master.setStale({"mst_news"});
  ASSERT_EQ(play("MainScene", defaultPlayerToHomeHelp()), engine::HostRun::EXIT_REACHED) << run->getFailure();
  EXPECT_EQ(requestPaths(),
            (Lines{"url/get", "session/init", "user/get", "master_data/check_update", "master_data/get_latest_data",
                   "matching/check_battle", "notice/status", "help/check"}));
  EXPECT_EQ(screens(),
            (Lines{"scene TitleScene", "scene InformationStartScene", "window InformationWindowLayer opened",
                   "window InformationWindowLayer closed", "scene MainScene", "window HelpWindowLayer opened"}));
  EXPECT_EQ(logLines("window InformationWindowLayer opened"),
            (Lines{"window InformationWindowLayer opened: お知らせ"}));
  EXPECT_EQ(openWindows(), Lines{"HelpWindowLayer"});
}

TEST_F(StartUpFlowTest, TermsOnlyThenTheDataCheckInTheTermsSceneThenHome) {
  makeReturningPlayer();
  nothingStale();
  answerUserGet(99999999, 0);
  ASSERT_EQ(play("MainScene", defaultPlayerToHomeHelp()), engine::HostRun::EXIT_REACHED) << run->getFailure();
  // The agreement is sent before the update check: the title hands over to the terms scene right
  // after user/get, and the data check waits until the player has agreed.
  EXPECT_EQ(requestPaths(), (Lines{"url/get", "session/init", "user/get", "user/agreement_policy",
                                   "master_data/check_update", "matching/check_battle", "notice/status", "help/check"}));
  // The consent window closes while the data check downloads in the terms scene.
  EXPECT_EQ(screens(), (Lines{"scene TitleScene", "scene UserPolicyCheckScene", "window CheckUserPolicyWindowLayer opened",
                              "window CheckUserPolicyWindowLayer closed", "scene MainScene",
                              "window HelpWindowLayer opened"}));
  EXPECT_EQ(openWindows(), Lines{"HelpWindowLayer"});
}

TEST_F(StartUpFlowTest, InterruptedDuelAnsweredNoSurrendersTakesOverTheRankAndGoesHome) {
  makeReturningPlayer();
  nothingStale();
  testserver::ScriptedBattles battles(*server);
  testserver::ScriptedBattle& battle = battles.add(77);
  // The home_user entry carries the id stored by makeReturningPlayer(). Its 9 is the rank the last
  // assertion expects in the user data, so the result must have been taken over from this answer.
  battle.result = testserver::Value::map(
      {{"window_type", 1},
       {"winner", 2},
       {"home_user", testserver::ScriptedBattles::opponentInfo("100000001", "テスト", 9, 0, 0)},
       {"away_user", testserver::ScriptedBattles::opponentInfo("opponent-1", "Rival", 4, 0, 0)}});
  battles.resume(77, 3);
  // The default script's own block for SelectWindowLayer is removed first, so that the appended
  // one, which taps NoButton, is what answers the window.
  ASSERT_EQ(play("MainScene", withoutBlock(defaultPlayerToHomeHelp(), "on window SelectWindowLayer") +
                                  "on window SelectWindowLayer\n  tap NoButton/Button\nend\n"),
            engine::HostRun::EXIT_REACHED)
      << run->getFailure();
  EXPECT_EQ(requestPaths(),
            (Lines{"url/get", "session/init", "user/get", "master_data/check_update", "matching/check_battle",
                   "battle/surrender", "matching/result", "notice/status", "help/check"}));
  const Lines shown = screens();
  // Only the first two and the last two entries are compared, leaving the windows in between open.
  // At least four entries are needed for the two slices to stay inside the list without
  // overlapping.
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ((Lines{shown.begin(), shown.begin() + 2}), (Lines{"scene TitleScene", "window SelectWindowLayer opened"}));
  EXPECT_EQ((Lines{shown.end() - 2, shown.end()}), (Lines{"scene MainScene", "window HelpWindowLayer opened"}));
  EXPECT_EQ(openWindows(), Lines{"HelpWindowLayer"});
  EXPECT_TRUE(battles.battle(77).surrendered);
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getRank(), 9);
}

TEST_F(StartUpFlowTest, MovedDeviceShowsTheMessageWipesLocalDataAndRegistersANewDevice) {
  makeReturningPlayer();
  nothingStale();
  const std::string cacheFile = NativeBridge::getCacheStoragePath() + "Resources/sounds/old.mp3";
  // An ofstream doesn't create directories, so the folder has to exist first. The unnamed stream
  // closes at the end of its statement, which puts the file on disk before the run starts.
  std::filesystem::create_directories(std::filesystem::path(cacheFile).parent_path());
  std::ofstream(cacheFile) << "x";
  // Only the first session/init gets this error. The second one, sent after the new registration,
  // falls through to the canned answer, and that is why the call appears twice in the expected
  // requests.
  server->enqueue("session/init", testserver::Reply::error(-102, "moved"));
  // A player taps once the connecting window over the message has gone.
  ASSERT_EQ(play("MainScene",
                 defaultPlayerToHomeHelp() + "on window MessageWindowLayer\n  wait 0.5\n  tap OkButton/Button\nend\n"),
            engine::HostRun::EXIT_REACHED)
      << run->getFailure();
  EXPECT_EQ(requestPaths(), (Lines{"url/get", "session/init", "device/register", "session/init", "user/get",
                                   "master_data/check_update", "matching/check_battle", "notice/status", "help/check"}));
  EXPECT_EQ(screens(), (Lines{"scene TitleScene", "window MessageWindowLayer opened", "window MessageWindowLayer closed",
                              "scene MainScene", "window HelpWindowLayer opened"}));
  EXPECT_FALSE(std::filesystem::exists(cacheFile));
  std::string deviceId;
  ASSERT_TRUE(NetworkClient::loadDeviceId(deviceId));
  // The id reads the same as the one stored before the run, so it is the device/register entry in
  // the requests that tells the new registration apart.
  EXPECT_EQ(deviceId, "device-0001");  // the canned world's new registration
}

TEST_F(StartUpFlowTest, FatalErrorOnHomeShowsTheWindowThenANewTitle) {
  makeReturningPlayer();
  nothingStale();
  // The error answers home's first call, so help/check, which follows it in the other runs, is
  // missing from the expected requests.
  server->enqueue("notice/status", testserver::Reply::error(-3, "broken"));
  // The steps run in order. Since MainScene is waited for first, the last wait can only be met by
  // the title that follows the message window.
  ASSERT_EQ(play("",
                 "keep tapping StartText\n"
                 "wait scene MainScene\n"
                 "wait window MessageWindowLayer\n"
                 "tap OkButton/Button\n"
                 "wait scene TitleScene\n"),
            engine::HostRun::EXIT_REACHED)
      << run->getFailure();
  EXPECT_EQ(requestPaths(), (Lines{"url/get", "session/init", "user/get", "master_data/check_update",
                                   "matching/check_battle", "notice/status"}));
  EXPECT_EQ(screens(), (Lines{"scene TitleScene", "scene MainScene", "window MessageWindowLayer opened",
                              "window MessageWindowLayer closed", "scene TitleScene"}));
  EXPECT_TRUE(openWindows().empty());
}

// No ids are stored beforehand, so the run begins with device/register. The queued user/get answer
// then describes an account that has neither a finished tutorial nor an agreement.
TEST_F(StartUpFlowTest, NewPlayerAgreesNamesThemselvesAndReachesHome) {
  nothingStale();
  answerUserGet(0, 0);
  server->enqueue("user/setnickname", testserver::Reply::ok(testserver::Value::map({{"nickname", "プレイヤー"}})));
  server->enqueue("notice/status", testserver::Reply::ok(testserver::Value::map({{"message_check_count", 0},
                                                                                 {"friend_check_count", 0},
                                                                                 {"notices", testserver::Value::array()},
                                                                                 {"tutorial_step", 1000}})));
  ASSERT_EQ(play("MainScene", defaultPlayerToHomeHelp()), engine::HostRun::EXIT_REACHED) << run->getFailure();
  // The nickname goes out before the agreement, although the consent window is the first one
  // shown.
  EXPECT_EQ(requestPaths(), (Lines{"url/get", "device/register", "session/init", "user/get", "user/setnickname",
                                   "user/agreement_policy", "master_data/check_update", "matching/check_battle",
                                   "notice/status", "help/check"}));
  const Lines shown = screens();
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ((Lines{shown.begin(), shown.begin() + 3}),
            (Lines{"scene TitleScene", "scene UserRegisterScene", "window CheckUserPolicyWindowLayer opened"}));
  // Checks only that the input window appeared. Its place among the other registration windows is
  // left open, as the comparisons around it cover just the first three and the last two entries.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "window InputTextWindowLayer opened"), shown.end());
  EXPECT_EQ((Lines{shown.end() - 2, shown.end()}), (Lines{"scene MainScene", "window HelpWindowLayer opened"}));
  // The nickname the player typed, then the agreement only once the nickname is in.
  for (const auto& request : server->requests()) {
    if (request.path == "user/setnickname") {
      EXPECT_EQ(request.decoded["nickname"].asString(), "プレイヤー");
    }
  }
  const UserData* user = GameDataManager::getInstance()->getUserData();
  EXPECT_EQ(user->getUserName(), "プレイヤー");
  // user/get gave step 0, so 1000 shows that a later notice/status answer overwrites the step held
  // in the user data.
  EXPECT_EQ(user->getTutorialStep(), 1000);  // the step home's notice status gave
}

// The title's data button, a code, and the answer's message closed; then the touch to start.
const char* const kSuccessionPlayer =
    "on window InputTextWindowLayer\n"
    "  type TextBox ABCD1234\n"
    "  tap OkButton/Button\n"
    "end\n"
    "tap DataButton/Button\n"
    "wait window MessageWindowLayer\n"
    "wait 0.5\n"
    "tap OkButton/Button\n"
    "keep tapping StartText\n"
    "wait scene MainScene\n"
    "wait window HelpWindowLayer\n";

TEST_F(StartUpFlowTest, SuccessionCodeMovesTheAccountHereThenTheTouchStartsWithIt) {
  makeReturningPlayer();
  nothingStale();
  // The id differs from the stored "100000001", so the final check on loadMyUserId() can tell that
  // the account was replaced.
  answerUserGet(99999999, 1, "100000002");  // the moved account
  ASSERT_EQ(play("MainScene", kSuccessionPlayer), engine::HostRun::EXIT_REACHED) << run->getFailure();
  EXPECT_EQ(requestPaths(), (Lines{"url/get", "succession/execute", "succession/confirm", "session/init", "user/get",
                                   "master_data/check_update", "matching/check_battle", "notice/status",
                                   "help/check"}));
  const auto requests = server->requests();
  // The indexes follow the list above: 1 is succession/execute, 2 is succession/confirm and 3 is
  // session/init. The confirmation already has to carry the new device id, as does the session
  // that starts after it.
  EXPECT_EQ(requests[1].decoded["succession_id"].asString(), "ABCD1234");
  EXPECT_EQ(requests[2].decoded["device_id"].asString(), "device-0002");
  EXPECT_EQ(requests[3].decoded["device_id"].asString(), "device-0002");
  std::string deviceId;
  ASSERT_TRUE(NetworkClient::loadDeviceId(deviceId));
  EXPECT_EQ(deviceId, "device-0002");
  EXPECT_EQ(UserData::loadMyUserId(), "100000002");
}

TEST_F(StartUpFlowTest, RefusedSuccessionCodeKeepsTheLocalData) {
  makeReturningPlayer();
  nothingStale();
  // The same player script serves here because a refusal also ends in a MessageWindowLayer with an
  // OkButton.
  server->enqueue("succession/execute", testserver::Reply::error(-1402, "このコードは無効です"));
  ASSERT_EQ(play("MainScene", kSuccessionPlayer), engine::HostRun::EXIT_REACHED) << run->getFailure();
  EXPECT_EQ(requestPaths(), (Lines{"url/get", "succession/execute", "session/init", "user/get",
                                   "master_data/check_update", "matching/check_battle", "notice/status",
                                   "help/check"}));
  // Without succession/confirm, session/init moves up to index 2. It must still send the old
  // device id.
  EXPECT_EQ(server->requests()[2].decoded["device_id"].asString(), "device-0001");
  std::string deviceId;
  ASSERT_TRUE(NetworkClient::loadDeviceId(deviceId));
  EXPECT_EQ(deviceId, "device-0001");
  EXPECT_EQ(UserData::loadMyUserId(), "100000001");
}

TEST_F(StartUpFlowTest, DownloadFailureShowsTheDialogThenANewTitle) {
  makeReturningPlayer();
  nothingStale();
  // Both manifests are made to fail, which stops the start after the update check:
  // matching/check_battle is never requested and home isn't reached.
  data->failPath("sounds/version.manifest", 100, 500);
  data->failPath("sounds/project.manifest", 100, 500);
  // No other scene comes between the two titles, so without the pause of 2 the last wait could be
  // met by the title the player is still on.
  ASSERT_EQ(play("",
                 "keep tapping StartText\n"
                 "wait window MessageWindowLayer\n"
                 "wait 0.5\n"
                 "tap OkButton/Button\n"
                 "wait 2\n"  // past the fade to the new title
                 "wait scene TitleScene\n"),
            engine::HostRun::EXIT_REACHED)
      << run->getFailure();
  EXPECT_EQ(requestPaths(), (Lines{"url/get", "session/init", "user/get", "master_data/check_update"}));
  EXPECT_EQ(screens(), (Lines{"scene TitleScene", "window MessageWindowLayer opened", "window MessageWindowLayer closed",
                              "scene TitleScene"}));
  EXPECT_TRUE(openWindows().empty());
}

TEST_F(StartUpFlowTest, NoticesOnHomeAreClosedInTurnThenConfirmedOnce) {
  makeReturningPlayer();
  nothingStale();
  testserver::Value notices = testserver::Value::array();
  // Two notices with different numbers let the test check both how many windows open and in which
  // order the numbers are sent back.
  for (int seq : {11, 12})
    notices.items().push_back(testserver::Value::map({{"seq_no", seq}, {"body", "notice " + std::to_string(seq)}}));
  server->enqueue("notice/status", testserver::Reply::ok(testserver::Value::map({{"message_check_count", 1},
                                                                                 {"friend_check_count", 0},
                                                                                 {"notices", notices},
                                                                                 {"tutorial_step", 99999999}})));
  server->enqueue("notice/confirm", testserver::Reply::ok(testserver::Value::map(
                                        {{"message_check_count", 0}, {"notices", testserver::Value::array()}})));
  // The script's last wait is already met when the help window opens, but notice/confirm comes
  // after help/check. The extra 3 seconds leave time to close both notices and send it.
  ASSERT_EQ(play("MainScene", defaultPlayerToHomeHelp() + "wait 3\n"), engine::HostRun::EXIT_REACHED)
      << run->getFailure();
  EXPECT_EQ(requestPaths(), (Lines{"url/get", "session/init", "user/get", "master_data/check_update",
                                   "matching/check_battle", "notice/status", "help/check", "notice/confirm"}));
  const Lines shown = screens();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "window NoticeWindowLayer opened"), 2);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "window NoticeWindowLayer closed"), 2);
  const auto requests = server->requests();
  // The exact request list above ends with notice/confirm, so back() is that call. A single
  // request carries both numbers, as a plain array in the order shown.
  const testserver::Value& sent = requests.back().decoded["notices"];
  ASSERT_EQ(sent.items().size(), 2u);
  EXPECT_EQ(sent.items()[0].asInt(), 11);
  EXPECT_EQ(sent.items()[1].asInt(), 12);
  EXPECT_EQ(openWindows(), Lines{"HelpWindowLayer"});
}

}  // namespace
