// The standalone server's demo duel: the dealing of a new duel (turn 0: the field with the deck's play
// orders, no action), then five turns whose logs hold every action and effect code of the battle log, on the
// canned world's cards, each turn's field following from the turns before it.
#include <string>
#include <vector>

#include "server/ScriptedBattle.h"
#include "server/ScriptedBoard.h"

namespace testserver {

namespace {

// The canned world's cards (see CannedWorld's mst_card): the id picks the rest.
struct CannedCard {
  int cardId;
  int rarity;
  int type;
  const char* name;
  int characterId;
  const char* character;
  int cost;
  int range;
  int hp;
  int attack;
  const char* skills;
};

const CannedCard kCards[] = {
    {1, 1, 1, "森の剣士", 1, "アリサ", 3, 1, 300, 120, ""},
    {2, 2, 1, "湖の射手", 2, "ベルン", 2, 3, 250, 100, ""},
    {3, 3, 1, "炎の魔導士", 3, "カイ", 4, 2, 280, 130, "1001:1"},
    {4, 4, 1, "森の守護竜", 4, "ヴェルデ", 5, 1, 400, 150, "1002:1"},
    {5, 2, 2, "古の祭壇", 0, "", 1, 1, 0, 0, "1003:1"},
};

ScriptedCard card(int side, int index, int cardId) {
  const CannedCard& c = kCards[cardId - 1];
  ScriptedCard out(side, index, cardId);
  out.set("title_id", "1").set("title_identifier", "TV").set("title_name", "ヴァルケの森");
  out.set("pack_id", "1").set("pack_seq_no", "1").set("pack_name", "第1弾");
  out.set("type", std::to_string(c.type)).set("rarity", std::to_string(c.rarity));
  out.set("card_seq_no", std::to_string(cardId)).set("card_name", c.name);
  out.set("character_id", std::to_string(c.characterId)).set("character_name", c.character);
  out.set("cost", std::to_string(c.cost)).set("max_level", "10").set("current_level", "5");
  out.set("base_range", std::to_string(c.range)).set("current_range", std::to_string(c.range));
  for (const char* key : {"base_max_hp", "current_max_hp", "current_hp"}) out.set(key, std::to_string(c.hp));
  out.set("base_attack", std::to_string(c.attack)).set("current_attack", std::to_string(c.attack));
  out.set("skill_list", c.skills).set("skill_level", c.skills[0] ? "1" : "0");
  return out;
}

using Log = std::vector<ScriptedAction>;

// One log per turn; the comments name the event each action becomes.
std::vector<Log> demoLogs() {
  const std::string summoned = card(0, 2, 2).logText();
  const std::string shapeshifted = card(1, 7, 4).set("current_hp", "200").logText();
  return {
      // Turn 0: the cards are dealt and the rare ones shine; the first orders come before any action.
      {},
      // Turn 1: the links and first skill points, then changes without animation.
      {{10, "1", {}},                                                                       // StartTurn
       {100, "", {{20, "H0-H1"}, {20, "H3-H4"}, {20, "A0-A1"}, {20, "A3-A4"}}},            // AddLink
       {110, "", {{50, "H|0|2"}, {50, "A|0|2"}}},                                           // ChangeSkillPoint
       {1000,
        "",
        {{250, "H0|0"}, {410, "H6|3"}, {600, "H4|5|125"}, {610, "A7|5|115"}, {620, "A7|20"}, {630, "A7|20"},
         {640, "H6|1003"}, {650, "H6|1003"}, {30, "A3-A4"}, {20, "A3-A4"}}}},  // NoEffectStatusChange
      // Turn 2: the home Varke card opens, a skill with its cut-in, attacks (critical, column, substitute),
      // passive skills and their changes.
      {{10, "2", {}},
       {230, "", {{220, "H"}}},                                                             // ChangeVarkeState
       {300, "H100|1|0|4", {}},                                                             // InvokeSkill Varke
       {300, "H3|0|1|0", {{50, "H|2|0"}}},                                                 // InvokeSkill
       {400, "H3|0|A", {{100, "A4|A4|80|0|200"}}},                                         // SkillDamage single
       {200, "H0|1|A1", {{100, "A1|A1|150|1|150"}}},                                       // Attack critical
       {200, "A1|2|H1", {{100, "H1|H1|90|0|160"}, {100, "H4|H4|90|0|210"}}},               // Attack column
       {200, "H4|1|A1", {{100, "A1|A4|120|0|80"}}},                                        // Attack substitute
       {300, "A3|1|0|3", {}},                                                               // InvokeSkill passive
       {410, "A3|0", {{110, "A4|100|180"}}},                                               // Heal
       {420, "H6|0", {{600, "H0|30|150"}}},                                                // AttackUp
       {421, "A4", {{610, "H3|20|110"}}},                                                  // AttackDown
       {430, "A4|0", {{620, "H3|200"}, {620, "A4|100"}}},                                  // AddStatusIcon
       {440, "", {{50, "A|2|4"}}}},                                                         // ChangeSkillPointOnSkill
      // Turn 3 (where an interrupted duel resumes): the away side's skills over a column and a row, a card
      // leaves and comes back, links and skills change.
      {{10, "3", {}},
       {110, "", {{50, "H|0|2"}, {50, "A|4|5"}}},
       {300, "A4|0|1|2", {{50, "A|5|2"}}},
       {401, "A4|0|H|2", {{100, "H1|H1|100|0|60"}, {100, "H4|H4|100|0|110"}}},             // SkillDamage column
       {402, "A3|0|H|1", {{100, "H0|H0|60|0|240"}, {100, "H1|H1|60|0|0"}}},                // SkillDamage row
       {220, "", {{200, "H1|1"}, {30, "H0-H1"}, {50, "H|2|3"}}},                           // ExitCard
       {300, "H6|1|0|1", {}},                                                               // InvokeSkill interrupt
       {450, "H6|0", {{800, "H1|120"}}},                                                   // Resurrect
       {470, "H1", {{410, "H1|9"}, {20, "H0-H1"}}},                                        // ChangeLinkIcon
       {480, "H6", {{640, "H6|1003"}, {620, "H6|10"}}},                                    // AddSkill
       {485, "H6", {{650, "A4|1001"}}},                                                    // RemoveSkill
       {403, "H6|0|A", {{100, "A0|A0|50|0|200"}, {100, "A1|A1|50|0|100"}, {100, "A3|A3|50|0|350"},
                        {100, "A4|A4|50|0|130"}, {100, "A7|A7|50|0|250"}}}},                // SkillDamage all
      // Turn 4: the away Varke card opens, cards swap, one is summoned
      // and one changes shape, a range and an HP value are set, and a cross attack.
      {{10, "4", {}},
       {230, "", {{220, "A"}}},
       {500, "A3", {{240, "A3|A4"}, {30, "A3-A4"}, {20, "A3-A4"}}},                         // SwapCardOnSkill
       {520, "H6", {{900, summoned}, {20, "H1-H2"}}},                                      // Summon
       {530, "A7", {{910, shapeshifted}, {20, "A4-A7"}}},                                  // Shapeshift
       {540, "H4", {{400, "H4|3"}}},                                                       // ChangeRange
       {300, "A3|1|0|5", {}},
       {550, "A3|0", {{120, "H0|-40|200"}}},                                               // CurrentHpChange
       {200, "H6|4|A4", {{100, "A1|A1|150|0|0"}, {100, "A3|A3|100|0|30"}, {100, "A4|A4|350|1|0"},
                         {100, "A7|A7|150|0|50"}}}},                                       // Attack cross
      // Turn 5: the board moves, a row and an all-out attack, the away side leaves, the Varke card closes,
      // and the home side wins.
      {{10, "5", {}},
       {220, "", {{200, "A1|1"}, {200, "A4|1"}, {30, "A0-A1"}, {30, "A3-A4"}, {30, "A4-A7"}}},
       {210, "", {{10, ""}, {210, "H6|H7"}}},                                              // MoveCard
       {100, "", {{20, "H0-H1"}, {20, "H1-H2"}, {20, "H3-H4"}}},
       {200, "H7|3|A3", {{100, "A3|A3|200|0|0"}}},                                         // Attack row
       {200, "H3|5|A0", {{100, "A0|A0|200|1|0"}, {100, "A7|A7|200|0|0"}}},                 // Attack all
       {220, "", {{200, "A0|1"}, {200, "A3|1"}, {200, "A7|1"}, {50, "A|2|0"}}},
       {230, "", {{230, "H"}}},
       {20, "1", {}}},                                                                      // FinishDuel
  };
}

}  // namespace

ScriptedBattle& ScriptedBattles::addDemo(uint32_t battleId) {
  ScriptedBattle& battle = add(battleId, "100000002", "ライバル");
  ScriptedBoard board;
  // The home side's cards come with the deck's play orders.
  int order = 0;
  for (const auto& [index, cardId] : std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {3, 3}, {4, 1}, {6, 4}, {100, 5}})
    board.put(index == 100 ? card(0, index, cardId) : card(0, index, cardId).set("order", std::to_string(++order)));
  for (const auto& [index, cardId] : std::vector<std::pair<int, int>>{{0, 2}, {1, 1}, {3, 4}, {4, 3}, {7, 1}, {100, 5}})
    board.put(card(1, index, cardId));
  const std::vector<Log> logs = demoLogs();
  for (size_t t = 0; t < logs.size(); ++t) {
    ScriptedTurn& turn = battle.turns[static_cast<int>(t)];
    turn = board.snapshot();
    turn.log = logs[t];
    for (const ScriptedAction& action : turn.log) board.apply(action);
  }
  for (int cardId = 1; cardId <= 5; ++cardId)
    battle.useCards.push_back(Value::map(
        {{"card_id", cardId}, {"subspecies_no", 1}, {"has_cutin", cardId == 3 || cardId == 4 ? 1 : 0}}));
  battle.result = Value::map({{"window_type", 1},
                              {"score_id", -1},
                              {"score_name", ""},
                              {"score", 0},
                              {"winner", 1},
                              {"is_first_clear", 0},
                              {"home_user", opponentInfo("100000001", "テスト", 2, 1, 1)},
                              {"away_user", battle.opponent}});
  startWith(battleId);
  return battle;
}

}  // namespace testserver
