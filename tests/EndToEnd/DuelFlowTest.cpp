#include <algorithm>
#include <string>
#include <vector>

#include "EndToEnd/EndToEndFixture.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/UserData.h"
#include "server/ScriptedBattle.h"

namespace {

using Lines = std::vector<std::string>;

class DuelFlowTest : public EndToEndFixture {
 protected:
  void SetUp() override {
    EndToEndFixture::SetUp();
    battles = std::make_unique<testserver::ScriptedBattles>(*server);
    battles->addDemo(1);
    // A returning player on a device that lost its data: the tables (decks among them) sync on the way home.
    ASSERT_TRUE(NetworkClient::saveDeviceId("device-0001"));
    ASSERT_TRUE(UserData::saveMyUserId("100000001"));
  }

  // The run's lines that start with one of the prefixes, in order.
  Lines logLines(const std::vector<std::string>& prefixes) const {
    Lines lines;
    for (const auto& line : run->getLog())
      for (const auto& prefix : prefixes)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
  }
  Lines scenes() const { return logLines({"scene "}); }
  // The scenes, windows and duel lines of the run, for a failure's message.
  std::string shownLog() const {
    std::string text;
    for (const auto& line : logLines({"scene ", "window ", "turn ", "result", "server "})) text += line + "\n";
    return text;
  }
  // The duel's turn numbers as printed.
  Lines turnNumbers() const {
    Lines numbers;
    for (const auto& line : logLines({"turn "})) numbers.push_back(line.substr(0, line.find(':')));
    return numbers;
  }
  // The paths from the first of `from` on.
  Lines pathsFrom(const std::string& from) const {
    Lines paths = requestPaths();
    paths.erase(paths.begin(), std::find(paths.begin(), paths.end(), from));
    return paths;
  }

  std::unique_ptr<testserver::ScriptedBattles> battles;
};

// The demo duel's calls from a turn on: the cards in use, then a log per turn (the dealing at 0, then turns 1
// to 5) and the orders between them, then the result.
Lines duelCalls(int fromTurn) {
  Lines calls{"matching/get_use_card"};
  for (int turn = fromTurn; turn <= 5; ++turn) {
    calls.push_back("battle/log");
    if (turn < 5) calls.push_back("battle/instruct");
  }
  calls.push_back("matching/result");
  return calls;
}

// The orders of one instruction list, "index:order" for each home character card.
std::vector<std::string> ordersOf(const testserver::Value& instructions) {
  std::vector<std::string> orders;
  for (const auto& instruction : instructions.items())
    if (instruction["index"].asInt() != 100)
      orders.push_back(std::to_string(instruction["index"].asInt()) + ":" +
                       std::to_string(instruction["order"].asInt()));
  return orders;
}

}  // namespace

TEST_F(DuelFlowTest, HomeToAFinishedDuelAndBackHome) {
  // The dealt field comes with the deck's orders backwards (5 to 1); the later fields with 1 to 5.
  testserver::ScriptedBattle& demo = battles->addDemo(1);
  for (testserver::ScriptedCard& card : demo.turns.at(0).field)
    if (card.get("side") == "0" && card.get("index") != "100")
      card.set("order", std::to_string(6 - std::stoi(card.get("order"))));
  ASSERT_EQ(play("", defaultPlayerUntilHome(2), 60000), engine::HostRun::EXIT_REACHED) << run->getFailure();
  Lines expected{"matching/getmode", "matching/start"};
  for (const auto& call : duelCalls(0)) expected.push_back(call);
  Lines paths = pathsFrom("matching/getmode");
  ASSERT_GE(paths.size(), expected.size());
  EXPECT_EQ(Lines(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
  EXPECT_EQ(scenes(),
            (Lines{"scene TitleScene", "scene InformationStartScene", "scene MainScene", "scene DuelModeSelectScene",
                   "scene DeckSelectScene", "scene PreDuelLoadingScene", "scene DuelScene", "scene MainScene"}));
  // The dealing first: no action before the first orders.
  EXPECT_EQ(turnNumbers(), (Lines{"turn 0", "turn 1", "turn 2", "turn 3", "turn 4", "turn 5"}));
  EXPECT_EQ(logLines({"turn 0"}).at(0), "turn 0: no action (0 actions); HP home 1530, away 1530");
  EXPECT_EQ(logLines({"result: "}), Lines{"result: won against ライバル"});
  EXPECT_EQ(logLines({"turn 5"}).at(0).substr(logLines({"turn 5"}).at(0).find("; HP")), "; HP home 1360, away 0");
  // Every field came with orders on the home cards, so the turn-end button was ready at once; the default
  // player's turn block cleared them, gave every card its order again (1 to 5 on the dealt field, in slot
  // order) and ended each turn.
  const testserver::ScriptedBattle battle = battles->battle(1);
  ASSERT_EQ(battle.instructions.size(), 5u);
  EXPECT_EQ(battle.instructions[0].items().size(), 6u);  // five character cards and the Varke card
  EXPECT_EQ(ordersOf(battle.instructions[0]), (std::vector<std::string>{"0:1", "1:2", "3:3", "4:4", "6:5"}));
  for (const auto& instructions : battle.instructions) {
    std::vector<int> orders;
    for (const auto& instruction : instructions.items())
      if (instruction["index"].asInt() != 100) orders.push_back(static_cast<int>(instruction["order"].asInt()));
    std::sort(orders.begin(), orders.end());
    for (std::size_t i = 0; i < orders.size(); ++i)
      EXPECT_EQ(orders[i], static_cast<int>(i) + 1) << instructions.dump();
  }
  EXPECT_EQ(run->getLog().back().rfind("running scene MainScene after ", 0), 0u) << run->getLog().back();
  EXPECT_TRUE(server->problems().empty());
}

TEST_F(DuelFlowTest, UntilDuelSceneStopsAsTheDuelStarts) {
  ASSERT_EQ(play("DuelScene", wholeDefaultPlayer(), 30000), engine::HostRun::EXIT_REACHED) << run->getFailure();
  EXPECT_EQ(scenes().back(), "scene DuelScene");
  EXPECT_EQ(run->getLog().back().rfind("running scene DuelScene after ", 0), 0u) << run->getLog().back();
  EXPECT_TRUE(turnNumbers().empty());
}

TEST_F(DuelFlowTest, TheDefaultPlayerResumesAnInterruptedDuelFromTheTitleAndPlaysItToItsResult) {
  battles->resume(1, 3);
  // The default player's start-up part alone: "yes" to the question, the duel from the versus screen, home.
  ASSERT_EQ(play("", defaultPlayer(), 60000), engine::HostRun::EXIT_REACHED) << run->getFailure() << "\n" << shownLog();
  EXPECT_EQ(
      logLines({"window SelectWindowLayer"}),
      (Lines{"window SelectWindowLayer opened: 中断されたバトルがあります。", "window SelectWindowLayer closed"}));
  Lines expected{"matching/check_battle"};
  for (const auto& call : duelCalls(3)) expected.push_back(call);
  Lines paths = pathsFrom("matching/check_battle");
  ASSERT_GE(paths.size(), expected.size());
  EXPECT_EQ(Lines(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
  EXPECT_EQ(scenes(), (Lines{"scene TitleScene", "scene PreDuelLoadingScene", "scene DuelScene", "scene MainScene"}));
  // Resumed at turn 3: no dealing, the turn's log plays at once.
  EXPECT_EQ(turnNumbers(), (Lines{"turn 3", "turn 4", "turn 5"}));
  EXPECT_EQ(logLines({"result: "}), Lines{"result: won against ライバル"});
  EXPECT_EQ(battles->battle(1).instructions.size(), 2u);
  EXPECT_FALSE(battles->battle(1).surrendered);
}

TEST_F(DuelFlowTest, AFailedLogRequestShowsTheFatalWindowOnceThenTheTitle) {
  server->enqueue("battle/log", testserver::Reply::error(-302, "no log"));
  const std::string script = defaultPlayer() +
                             "on window MessageWindowLayer\n  wait 0.5\n  tap OkButton/Button\nend\n"
                             "on window HelpWindowLayer\n  wait 1\n  tap CloseButton/Button\nend\n"
                             "keep tapping DuelButton/Button\nwait scene DuelModeSelectScene\n"
                             "keep tapping NodeButtonListItemBattleFree/Button\nwait scene DeckSelectScene\n"
                             "keep tapping NodeButtonListItemDeck/Button\n"
                             "timeout 120\nwait scene DuelScene\nwait scene TitleScene\n";
  ASSERT_EQ(play("", script, 30000), engine::HostRun::EXIT_REACHED) << run->getFailure() << "\n" << shownLog();
  const Lines messages = logLines({"window MessageWindowLayer opened"});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(scenes().back(), "scene TitleScene");
  const Lines paths = requestPaths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "battle/log"), 1);
  EXPECT_TRUE(turnNumbers().empty());
}

namespace {

// From home to the duel scene by a free duel with the first deck, help pages closed on the way (the default
// player's block taps the versus screen on).
const char* const kHomeToFreeDuel =
    "on window HelpWindowLayer\n  wait 1\n  tap CloseButton/Button\nend\n"
    "keep tapping DuelButton/Button\nwait scene DuelModeSelectScene\n"
    "keep tapping NodeButtonListItemBattleFree/Button\nwait scene DeckSelectScene\n"
    "keep tapping NodeButtonListItemDeck/Button\n"
    "timeout 120\nwait scene DuelScene\n";

// The default player's block takes the result window's button; then home.
const char* const kResultToHome = "timeout 900\nwait scene MainScene\n";

}  // namespace

TEST_F(DuelFlowTest, SurrenderFromTheMenuKeepsThePresentationPausedAndFinishesTheDuel) {
  // The first turn's input: the menu, then give up.
  const std::string script = withoutBlock(defaultPlayer(), "on shown TurnEndButton") + kHomeToFreeDuel +
                             "on shown TurnEndButton\n  wait 1\n  tap MenuButton\nend\n"
                             "on window InDuelMenuWindow\n  wait 0.5\n  tap GiveUpButton/Button\nend\n" +
                             kResultToHome;
  ASSERT_EQ(play("", script, 30000), engine::HostRun::EXIT_REACHED) << run->getFailure() << "\n" << shownLog();
  // (home's own calls may follow)
  const Lines expected{"matching/get_use_card", "battle/log", "battle/surrender", "matching/result"};
  Lines paths = pathsFrom("matching/get_use_card");
  ASSERT_GE(paths.size(), expected.size());
  EXPECT_EQ(Lines(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
  // The turn that was played before the menu opened, and none after.
  EXPECT_EQ(turnNumbers(), Lines{"turn 0"});
  EXPECT_EQ(logLines({"result: "}), Lines{"result: lost to ライバル"});
  const Lines duelScreens = logLines({"window InDuel", "window DuelResult", "scene MainScene"});
  EXPECT_EQ(duelScreens, (Lines{"scene MainScene", "window InDuelMenuWindow opened: メニュー",
                                "window InDuelMenuWindow closed", "window DuelResultWindow opened: バトル結果",
                                "window DuelResultWindow gone with its scene", "scene MainScene"}));
  const testserver::ScriptedBattle battle = battles->battle(1);
  EXPECT_TRUE(battle.surrendered);
  EXPECT_TRUE(battle.instructions.empty());
  EXPECT_TRUE(server->problems().empty());
}

TEST_F(DuelFlowTest, TheLogWindowAndTheFieldViewOpenMidTurnAndHoldThePresentation) {
  // Each turn's orders and end; then, while the next turn's actions play, the log opened and closed, the
  // field looked at from the menu and the menu closed.
  const std::string script = withoutBlock(defaultPlayer(), "on shown TurnEndButton") + kHomeToFreeDuel +
                             "on shown TurnEndButton\n  wait 1\n  tap ReorderButton\n  wait 0.5\n  tap every HomeCard\n"
                             "  tap TurnEndButton\n  wait 1.5\n"
                             "  tap LogButton\n  wait window InDuelLogWindow\n  wait 0.5\n  tap CloseButton/Button\n"
                             "  wait 1\n  tap MenuButton\n  wait window InDuelMenuWindow\n  wait 0.5\n"
                             "  tap ViewFieldButton/Button\n  wait 1\n  tap BackButton\n"
                             "  wait window InDuelMenuWindow\n  wait 0.5\n  tap CloseButton/Button\nend\n" +
                             kResultToHome;
  ASSERT_EQ(play("", script, 60000), engine::HostRun::EXIT_REACHED) << run->getFailure() << "\n" << shownLog();
  // Each later turn ends only once its windows are closed: the log, the menu hidden for the field view and
  // shown again, the menu closed.
  const Lines windows{"window InDuelLogWindow opened: バトルログ", "window InDuelLogWindow closed",
                      "window InDuelMenuWindow opened: メニュー",  "window InDuelMenuWindow closed",
                      "window InDuelMenuWindow opened: メニュー",  "window InDuelMenuWindow closed"};
  Lines expected{"turn 0"};
  for (int turn = 1; turn <= 5; ++turn) {
    expected.insert(expected.end(), windows.begin(), windows.end());
    expected.push_back("turn " + std::to_string(turn));
  }
  Lines shown;
  for (const auto& line : logLines({"window InDuel", "turn "}))
    shown.push_back(line.rfind("turn ", 0) == 0 ? line.substr(0, line.find(':')) : line);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(logLines({"result: "}), Lines{"result: won against ライバル"});
  const testserver::ScriptedBattle battle = battles->battle(1);
  EXPECT_EQ(battle.instructions.size(), 5u);
  EXPECT_FALSE(battle.surrendered);
  EXPECT_TRUE(server->problems().empty());
}

TEST_F(DuelFlowTest, TheTutorialDuelShowsItsTwoPagesAtTheFirstInput) {
  // A player at the first duel of the tutorial.
  const testserver::Value player = testserver::Value::map(
      {{"user_id", "100000001"}, {"name", "テスト"}, {"rank", 1}, {"medal", 100}, {"exp", 0}, {"gem", 50},
       {"favorite_card_id", 1}, {"favorite_subspecies_no", 1}, {"tutorial_step", 1000}, {"old_user_id", 0},
       {"is_agreement_policy", 1}});
  server->setHandler("user/get", [player](const testserver::RecordedRequest&) { return testserver::Reply::ok(player); });
  server->setHandler("notice/status", [](const testserver::RecordedRequest&) {
    return testserver::Reply::ok(testserver::Value::map({{"message_check_count", 0},
                                                         {"friend_check_count", 0},
                                                         {"notices", testserver::Value::array()},
                                                         {"tutorial_step", 1000}}));
  });
  // The quest tab, the tutorial quest, its start; at the first input both pages, back and forth, then the turns.
  const std::string script =
      defaultPlayer() + "on window HelpWindowLayer\n  wait 1\n  tap CloseButton/Button\nend\n" +
      "on window DuelQuestWindowLayer\n  wait 0.5\n  tap StartButton/Button\nend\n"
      "keep tapping DuelButton/Button\nwait scene DuelModeSelectScene\nwait 2\ntap ButtonQuest/Button\n"
      "wait 1\nkeep tapping NodeButtonListItemQuest/Button\nwait scene DeckSelectScene\n"
      "keep tapping NodeButtonListItemDeck/Button\n"
      "timeout 120\nwait scene DuelScene\n"
      "tap LayerStep1000_Duel1/NextButton/Button\nwait 0.5\ntap LayerStep1000_Duel2/PrevButton/Button\nwait 0.5\n"
      "tap LayerStep1000_Duel1/NextButton/Button\nwait 0.5\ntap LayerStep1000_Duel2/NextButton/Button\nwait 0.5\n" +
      kResultToHome;
  ASSERT_EQ(play("", script, 60000), engine::HostRun::EXIT_REACHED) << run->getFailure() << "\n" << shownLog();
  const testserver::ScriptedBattle battle = battles->battle(1);
  EXPECT_EQ(battle.modeId, 4);
  EXPECT_EQ(battle.instructions.size(), 5u);
  EXPECT_EQ(scenes(),
            (Lines{"scene TitleScene", "scene InformationStartScene", "scene MainScene", "scene DuelModeSelectScene",
                   "scene DeckSelectScene", "scene PreDuelLoadingScene", "scene DuelScene", "scene MainScene"}));
  EXPECT_EQ(turnNumbers(), (Lines{"turn 0", "turn 1", "turn 2", "turn 3", "turn 4", "turn 5"}));
  EXPECT_EQ(logLines({"result: "}), Lines{"result: won against ライバル"});
  EXPECT_TRUE(server->problems().empty());
}
