#include <algorithm>
#include <string>
#include <vector>

#include "EndToEnd/EndToEndFixture.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/UserData.h"
#include "server/ScriptedBattle.h"

namespace {

using Lines = std::vector<std::string>;

// The duel steps of the default player after home, for scripts that reach the duel another way.
const char* const kDuelTurns =
    "on shown TurnEndButton\n  wait 1\n  tap every HomeCard\n  tap TurnEndButton\nend\n";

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

// The demo duel's calls from the start: the cards in use, then a log per turn and the orders between them,
// then the result.
Lines duelCalls(int fromTurn) {
  Lines calls{"matching/get_use_card"};
  for (int turn = fromTurn; turn < 5; ++turn) {
    calls.push_back("battle/log");
    if (turn < 4) calls.push_back("battle/instruct");
  }
  calls.push_back("matching/result");
  return calls;
}

}  // namespace

TEST_F(DuelFlowTest, HomeToAFinishedDuelAndBackHome) {
  ASSERT_EQ(play("", defaultPlayerUntilHome(2), 60000), engine::HostRun::EXIT_REACHED) << run->getFailure();
  Lines expected{"matching/getmode", "matching/start"};
  for (const auto& call : duelCalls(0)) expected.push_back(call);
  Lines paths = pathsFrom("matching/getmode");
  ASSERT_GE(paths.size(), expected.size());
  EXPECT_EQ(Lines(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
  EXPECT_EQ(scenes(), (Lines{"scene TitleScene", "scene MainScene", "scene DuelModeSelectScene", "scene DeckSelectScene",
                             "scene PreDuelLoadingScene", "scene DuelScene", "scene MainScene"}));
  EXPECT_EQ(turnNumbers(), (Lines{"turn 1", "turn 2", "turn 3", "turn 4", "turn 5"}));
  EXPECT_EQ(logLines({"result: "}), Lines{"result: won against ライバル"});
  EXPECT_EQ(logLines({"turn 5"}).at(0).substr(logLines({"turn 5"}).at(0).find("; HP")), "; HP home 1360, away 0");
  // Each turn's orders: one per own card, every card with an order.
  const testserver::ScriptedBattle battle = battles->battle(1);
  ASSERT_EQ(battle.instructions.size(), 4u);
  EXPECT_EQ(battle.instructions[0].items().size(), 6u);  // five character cards and the Varke card
  for (const auto& instruction : battle.instructions[0].items()) {
    if (instruction["index"].asInt() == 100) continue;
    EXPECT_GT(instruction["order"].asInt(), 0) << instruction.dump();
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

TEST_F(DuelFlowTest, ResumeAtTurnThreeFromTheTitleDealsNothingAndPlaysOn) {
  battles->resume(1, 3);
  // The default player's blocks, "yes" to the question, then the duel from the versus screen.
  const std::string blocks = defaultPlayer().substr(0, defaultPlayer().find("wait scene MainScene"));
  const std::string script = blocks + "on window SelectWindowLayer\n  tap YesButton/Button\nend\n" +
                             "timeout 120\nkeep tapping FingerToNext\nwait scene DuelScene\n" + kDuelTurns +
                             "timeout 900\nkeep tapping OkButton/Button\nwait scene MainScene\n";
  ASSERT_EQ(play("", script, 60000), engine::HostRun::EXIT_REACHED) << run->getFailure();
  Lines expected{"matching/check_battle"};
  for (const auto& call : duelCalls(3)) expected.push_back(call);
  Lines paths = pathsFrom("matching/check_battle");
  ASSERT_GE(paths.size(), expected.size());
  EXPECT_EQ(Lines(paths.begin(), paths.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
  EXPECT_EQ(scenes(), (Lines{"scene TitleScene", "scene PreDuelLoadingScene", "scene DuelScene", "scene MainScene"}));
  EXPECT_EQ(turnNumbers(), (Lines{"turn 4", "turn 5"}));
  EXPECT_EQ(logLines({"result: "}), Lines{"result: won against ライバル"});
}

TEST_F(DuelFlowTest, AFailedLogRequestShowsTheFatalWindowOnceThenTheTitle) {
  server->enqueue("battle/log", testserver::Reply::error(-302, "no log"));
  const std::string script = defaultPlayer() +
                             "on window MessageWindowLayer\n  wait 0.5\n  tap OkButton/Button\nend\n"
                             "on window HelpWindowLayer\n  wait 1\n  tap CloseButton/Button\nend\n"
                             "keep tapping DuelButton/Button\nwait scene DuelModeSelectScene\n"
                             "keep tapping NodeButtonListItemBattleFree/Button\nwait scene DeckSelectScene\n"
                             "keep tapping NodeButtonListItemDeck/Button\nwait scene PreDuelLoadingScene\n"
                             "timeout 120\nkeep tapping FingerToNext\nwait scene DuelScene\nwait scene TitleScene\n";
  ASSERT_EQ(play("", script, 30000), engine::HostRun::EXIT_REACHED) << run->getFailure() << "\n" << shownLog();
  const Lines messages = logLines({"window MessageWindowLayer opened"});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(scenes().back(), "scene TitleScene");
  const Lines paths = requestPaths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "battle/log"), 1);
  EXPECT_TRUE(turnNumbers().empty());
}
