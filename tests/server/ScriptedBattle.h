#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/LoopbackServer.h"
#include "server/ScriptedCard.h"
#include "server/Value.h"

namespace testserver {

// A field card as the battle/log answer carries it: a FieldInfo map with the keys in order.
Value fieldInfoOf(const ScriptedCard& card);

struct ScriptedEffect {
  int type;
  std::string variable;
};

struct ScriptedAction {
  int type;
  std::string variable;
  std::vector<ScriptedEffect> effects;
  int cutin = 0;
};

// What battle/log answers for one turn.
struct ScriptedTurn {
  int homeSp = 0;
  int awaySp = 0;
  std::vector<ScriptedCard> field;
  std::vector<std::string> links;
  std::vector<ScriptedAction> log;
};

// One battle as the server plays it: the opponent, the log of each turn, the cards in use and the result.
struct ScriptedBattle {
  uint32_t battleId = 0;
  Value opponent;  // MatchingUserInfo
  std::map<int, ScriptedTurn> turns;
  std::vector<Value> useCards;  // CardNoInfo
  Value result = Value::map();  // own keys of matching/result
  // State the handlers keep: the turn the battle stands at, advanced by each accepted instruct.
  int turn = 0;
  int modeId = -1;  // of the last matching/start
  bool surrendered = false;  // its result then names the opponent the winner
  std::vector<Value> instructions;  // every instruction list received, in order
};

// Answers the matching and battle endpoints of a loopback server from scripted battles, chosen by the
// request's battle id. matching/start hands out the battle set with startWith(); matching/check_battle
// answers the one set with resume() (battle id 0 when none, and once that battle was given up or its result
// asked for). An unknown battle or an unscripted turn is answered with a server error.
class ScriptedBattles {
 public:
  static constexpr int ERROR_NO_BATTLE = -301;
  static constexpr int ERROR_NO_TURN = -302;

  explicit ScriptedBattles(LoopbackServer& server);

  ScriptedBattle& add(uint32_t battleId, const std::string& opponentId = "opponent-1",
                      const std::string& opponentName = "Rival");
  // The demo duel on the canned world's cards, handed out by matching/start: the dealing at turn 0 (the home
  // cards with their play orders, no action), then five turns whose logs hold every action and effect code of
  // the battle log, ending in a win on the fifth.
  ScriptedBattle& addDemo(uint32_t battleId);
  void startWith(uint32_t battleId);
  void resume(uint32_t battleId, int turn);

  // A copy of the battle's state, taken under the handlers' lock.
  ScriptedBattle battle(uint32_t battleId) const;

  static Value opponentInfo(const std::string& userId, const std::string& name, int rank, int cardId, int subspecies);
  static Value logOf(const ScriptedTurn& turn);

 private:
  Reply start(const RecordedRequest& request);
  Reply checkBattle(const RecordedRequest& request);
  Reply useCard(const RecordedRequest& request);
  Reply log(const RecordedRequest& request);
  Reply instruct(const RecordedRequest& request);
  Reply surrender(const RecordedRequest& request);
  Reply result(const RecordedRequest& request);
  ScriptedBattle* find(const RecordedRequest& request);

  mutable std::mutex mutex_;
  std::map<uint32_t, ScriptedBattle> battles_;
  uint32_t startBattle_ = 0;
  uint32_t resumeBattle_ = 0;
  int resumeTurn_ = 0;
};

}  // namespace testserver
