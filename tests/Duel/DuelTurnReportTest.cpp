#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/CustomStringUtil.h"
#include "Core/IEventData.h"
#include "Duel/BattleLogDecoder.h"
#include "Duel/DuelTurnReport.h"
#include "GameData/Record/ActionInfo.h"
#include "GameData/Record/FieldInfo.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedBattle.h"

namespace {

ActionInfo actionOf(const testserver::ScriptedAction& scripted) {
  ActionInfo action;
  action.type = scripted.type;
  action.variable = scripted.variable;
  action.cutin = scripted.cutin;
  for (const auto& effect : scripted.effects) action.effect.push_back(EffectInfo{effect.type, effect.variable});
  return action;
}

std::vector<FieldInfo> fieldOf(const testserver::ScriptedTurn& turn) {
  std::vector<FieldInfo> field;
  for (const auto& card : turn.field)
    field.push_back(BattleLogDecoder::convertCharacterCardInfo(CustomStringUtil::splitView(card.logText(), "|")));
  return field;
}

int hpOf(const testserver::ScriptedTurn& turn, int side) {
  int total = 0;
  for (const auto& card : turn.field)
    if (std::stoi(card.get("side")) == side && std::stoi(card.get("index")) < 100) total += std::stoi(card.get("current_hp"));
  return total;
}

class DemoDuelTest : public ::testing::Test {
 protected:
  DemoDuelTest() : server("salt"), battles(server) { demo = battles.addDemo(1); }

  testserver::LoopbackServer server;
  testserver::ScriptedBattles battles;
  testserver::ScriptedBattle demo;
};

}  // namespace

// Every action code and effect code the battle log knows shows up in the demo duel, so one run shows all.
TEST_F(DemoDuelTest, HoldsEveryActionAndEffectCode) {
  std::set<int> actions, effects;
  for (const auto& [turn, scripted] : demo.turns) {
    for (const auto& action : scripted.log) {
      actions.insert(action.type);
      for (const auto& effect : action.effects) effects.insert(effect.type);
      std::unique_ptr<IEventData> event(BattleLogDecoder::createEvent(actionOf(action)));
      EXPECT_NE(event, nullptr) << "turn " << turn << " action " << action.type;
    }
  }
  EXPECT_EQ(actions, (std::set<int>{10,  20,  100, 110, 200, 210, 220, 230, 300, 400, 401, 402, 403, 410,
                                    420, 421, 430, 440, 450, 470, 480, 485, 500, 520, 530, 540, 550, 1000}));
  EXPECT_EQ(effects, (std::set<int>{10,  20,  30,  50,  100, 110, 120, 200, 210, 220, 230, 240,
                                    250, 400, 410, 600, 610, 620, 630, 640, 650, 800, 900, 910}));
}

// The host's line of each turn: the actions as played and both HP totals after them. Each total is also
// what the server's next field holds, so the field of a resumed turn follows from the turns before it.
TEST_F(DemoDuelTest, TurnLinesFollowTheHpOfEveryPlayedAction) {
  const std::vector<std::string> expected = {
      "turn 0: no action (0 actions); HP home 1530, away 1530",
      "turn 1: StartTurn, AddLink, ChangeSkillPoint, NoEffectStatusChange (4 actions); HP home 1530, away 1530",
      "turn 2: StartTurn, ChangeVarkeState, InvokeSkill, InvokeSkill, SkillDamage, Attack, Attack, Attack, "
      "InvokeSkill, Heal, AttackUp, AttackDown, AddStatusIcon, ChangeSkillPointOnSkill (14 actions); "
      "HP home 1350, away 1280",
      "turn 3: StartTurn, ChangeSkillPoint, InvokeSkill, SkillDamage, SkillDamage, ExitCard, InvokeSkill, Resurrect, "
      "ChangeLinkIcon, AddSkill, RemoveSkill, SkillDamage (12 actions); HP home 1150, away 1030",
      "turn 4: StartTurn, ChangeVarkeState, SwapCardOnSkill, Summon, Shapeshift, ChangeRange, InvokeSkill, "
      "CurrentHpChange, Attack (9 actions); HP home 1360, away 280",
      "turn 5: StartTurn, ExitCard, MoveCard, AddLink, Attack, Attack, ExitCard, ChangeVarkeState, FinishDuel "
      "(9 actions); HP home 1360, away 0",
  };
  ASSERT_EQ(demo.turns.size(), expected.size());
  DuelTurnReport report;
  for (int t = 0; t < static_cast<int>(expected.size()); ++t) {
    SCOPED_TRACE(t);
    const testserver::ScriptedTurn& turn = demo.turns.at(t);
    report.start(t, fieldOf(turn));
    EXPECT_TRUE(report.isOpen());
    for (const auto& scripted : turn.log) {
      const ActionInfo action = actionOf(scripted);
      std::unique_ptr<IEventData> event(BattleLogDecoder::createEvent(action));
      report.played(event->getName(), action);
    }
    const int home = report.getHp(DUEL_SIDE_HOME), away = report.getHp(DUEL_SIDE_AWAY);
    EXPECT_EQ(report.finish(), expected[t]);
    EXPECT_FALSE(report.isOpen());
    if (t + 1 < static_cast<int>(expected.size())) {
      EXPECT_EQ(hpOf(demo.turns.at(t + 1), 0), home);
      EXPECT_EQ(hpOf(demo.turns.at(t + 1), 1), away);
    }
  }
  // The away side has left the field by the last turn; only its Varke card stays.
  EXPECT_EQ(report.getHp(DUEL_SIDE_AWAY), 0);
}

// A new duel starts with the dealing: turn 0's field holds every card, the home character cards with the deck's
// play orders and a rare card among them, and no action comes before the first orders.
TEST_F(DemoDuelTest, ANewDuelIsDealtAtTurnZeroWithTheDecksOrders) {
  const testserver::ScriptedTurn& dealt = demo.turns.at(0);
  EXPECT_TRUE(dealt.log.empty());
  std::vector<std::string> orders;
  bool rare = false;
  for (const FieldInfo& card : fieldOf(dealt)) {
    if (card.side == 0 && card.index < 100)
      orders.push_back(std::to_string(card.index) + ":" + std::to_string(card.order));
    if (card.index < 100 && (card.rarity == 3 || card.rarity == 4)) rare = true;
  }
  EXPECT_EQ(orders, (std::vector<std::string>{"0:1", "1:2", "3:3", "4:4", "6:5"}));
  EXPECT_TRUE(rare);
  // The first scripted turn follows the first orders.
  ASSERT_FALSE(demo.turns.at(1).log.empty());
  EXPECT_EQ(demo.turns.at(1).log[0].type, 10);
  EXPECT_EQ(demo.turns.at(1).log[0].variable, "1");
}

TEST(DuelTurnReportTest, LinesForATurnWithoutActionsAndForEachResult) {
  DuelTurnReport report;
  report.start(7, {});
  EXPECT_EQ(report.finish(), "turn 7: no action (0 actions); HP home 0, away 0");
  EXPECT_EQ(DuelTurnReport::resultLine(1, "Rival"), "result: won against Rival");
  EXPECT_EQ(DuelTurnReport::resultLine(2, "Rival"), "result: lost to Rival");
  EXPECT_EQ(DuelTurnReport::resultLine(0, "Rival"), "result: no winner (0)");
}
