/*
 * Plays the server's half of a duel from battles prepared in memory, and turns their cards and
 * turns into the maps that the answers carry. The constructor registers one handler per endpoint;
 * a handler takes the mutex, finds its battle by the request's battle id or by the stored start or
 * resume id, and builds a Reply from it. Some handlers also change that state, so later answers
 * depend on the calls before them. A battle has to be added first and then named with startWith()
 * before matching/start can hand it out.
 */
#include "server/ScriptedBattle.h"

#include <utility>

namespace testserver {

namespace {

// Pieces of a log list text ("3-7", "1001:1-1002:0"); an empty text is an empty list.
std::vector<std::string> pieces(const std::string& text, char delimiter) {
  std::vector<std::string> out;
  // Without this return an empty text would give one empty piece, and std::stoi would throw on it.
  if (text.empty()) return out;
  size_t pos = 0;
  for (size_t found = text.find(delimiter); found != std::string::npos; found = text.find(delimiter, pos)) {
    out.push_back(text.substr(pos, found - pos));
    pos = found + 1;
  }
  // The rest after the last delimiter: "3-7" gives "3" in the loop, moves pos to 2 and adds "7"
  // here. A text without a delimiter comes back whole.
  out.push_back(text.substr(pos));
  return out;
}

// Since "-" separates the numbers, a negative one can't be written: "-3" splits into "" and "3",
// and std::stoi throws on the first.
Value statusList(const std::string& text) {
  Value list = Value::array();
  for (const std::string& piece : pieces(text, '-')) list.items().push_back(std::stoi(piece));
  return list;
}

// Splits twice, first into skills and then into id and status: "1001:1-1002:0" gives {1001, 1} and
// {1002, 0}. A piece without ":" gets status 0.
Value skillList(const std::string& text) {
  Value list = Value::array();
  for (const std::string& piece : pieces(text, '-')) {
    const std::vector<std::string> pair = pieces(piece, ':');
    list.items().push_back(
        Value::map({{"skill_id", std::stoi(pair[0])}, {"status", pair.size() > 1 ? std::stoi(pair[1]) : 0}}));
  }
  return list;
}

}  // namespace

// The card holds every value as text, so the field's kind decides the wire type. add() appends
// without looking for the key, which keeps the map in the order of card.fields().
Value fieldInfoOf(const ScriptedCard& card) {
  Value map = Value::map();
  for (const ScriptedCard::Field& f : card.fields()) {
    switch (f.kind) {
      case ScriptedCard::INT:
        map.add(Value(f.key), Value(std::stoi(f.text)));
        break;
      case ScriptedCard::UNSIGNED:
        map.add(Value(f.key), Value(static_cast<unsigned long>(std::stoul(f.text))));
        break;
      case ScriptedCard::STRING:
        map.add(Value(f.key), Value(f.text));
        break;
      case ScriptedCard::STATUS_LIST:
        map.add(Value(f.key), statusList(f.text));
        break;
      case ScriptedCard::SKILL_LIST:
        map.add(Value(f.key), skillList(f.text));
        break;
    }
  }
  return map;
}

// The handlers capture this, so the object has to live for as long as the server may call them.
ScriptedBattles::ScriptedBattles(LoopbackServer& server) {
  server.setHandler("matching/start", [this](const RecordedRequest& r) { return start(r); });
  server.setHandler("matching/check_battle", [this](const RecordedRequest& r) { return checkBattle(r); });
  server.setHandler("matching/get_use_card", [this](const RecordedRequest& r) { return useCard(r); });
  server.setHandler("matching/result", [this](const RecordedRequest& r) { return result(r); });
  server.setHandler("battle/log", [this](const RecordedRequest& r) { return log(r); });
  server.setHandler("battle/instruct", [this](const RecordedRequest& r) { return instruct(r); });
  server.setHandler("battle/surrender", [this](const RecordedRequest& r) { return surrender(r); });
}

// Adding an id again keeps the turns, result and state already there and replaces just the
// opponent. The reference stays valid when other battles are added, as std::map doesn't move its
// elements. The lock ends with this call, so fill the battle in before requests arrive.
ScriptedBattle& ScriptedBattles::add(uint32_t battleId, const std::string& opponentId,
                                     const std::string& opponentName) {
  std::lock_guard<std::mutex> lock(mutex_);
  ScriptedBattle& battle = battles_[battleId];
  battle.battleId = battleId;
  battle.opponent = opponentInfo(opponentId, opponentName, 12, 2, 1);
  return battle;
}

// The id isn't checked here; start() answers with an error if no battle has it by then.
void ScriptedBattles::startWith(uint32_t battleId) {
  std::lock_guard<std::mutex> lock(mutex_);
  startBattle_ = battleId;
}

// The turn is stored twice: resumeTurn_ is what check_battle reports, and the battle's own turn is
// what instruct counts on from. After resume(7, 3) the next instruct for battle 7 answers turn 4.
void ScriptedBattles::resume(uint32_t battleId, int turn) {
  std::lock_guard<std::mutex> lock(mutex_);
  resumeBattle_ = battleId;
  resumeTurn_ = turn;
  auto found = battles_.find(battleId);
  if (found != battles_.end()) found->second.turn = turn;
}

ScriptedBattle ScriptedBattles::battle(uint32_t battleId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = battles_.find(battleId);
  // An unknown id gives a default battle, recognizable by its battleId of 0.
  return found == battles_.end() ? ScriptedBattle() : found->second;
}

Value ScriptedBattles::opponentInfo(const std::string& userId, const std::string& name, int rank, int cardId,
                                    int subspecies) {
  return Value::map({{"user_id", userId},
                     {"name", name},
                     {"rank", rank},
                     {"favorite_card_id", cardId},
                     {"favorite_subspecies_no", subspecies}});
}

// Cards, links and actions keep the order of their vectors. Empty ones become empty arrays, so the
// answer has the same five keys for every turn.
Value ScriptedBattles::logOf(const ScriptedTurn& turn) {
  Value field = Value::array();
  for (const ScriptedCard& card : turn.field) field.items().push_back(fieldInfoOf(card));
  Value links = Value::array();
  for (const std::string& link : turn.links) links.items().push_back(link);
  Value log = Value::array();
  for (const ScriptedAction& action : turn.log) {
    Value effects = Value::array();
    for (const ScriptedEffect& effect : action.effects) {
      effects.items().push_back(Value::map({{"type", effect.type}, {"variable", effect.variable}}));
    }
    log.items().push_back(Value::map(
        {{"type", action.type}, {"variable", action.variable}, {"cutin", action.cutin}, {"effect", effects}}));
  }
  return Value::map(
      {{"home_sp", turn.homeSp}, {"away_sp", turn.awaySp}, {"field", field}, {"link", links}, {"log", log}});
}

// The caller must hold mutex_ already, and may use the pointer only while it does. Locking here as
// well would block, since std::mutex isn't recursive.
ScriptedBattle* ScriptedBattles::find(const RecordedRequest& request) {
  auto found = battles_.find(static_cast<uint32_t>(request.decoded["battle_id"].asInt()));
  return found == battles_.end() ? nullptr : &found->second;
}

Reply ScriptedBattles::start(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = battles_.find(startBattle_);
  if (found == battles_.end()) return Reply::error(ERROR_NO_BATTLE, "no battle to start");
  // Resetting these lets the same battle be played again; the instructions received so far are
  // kept.
  found->second.turn = 0;
  found->second.surrendered = false;
  found->second.modeId = static_cast<int>(request.decoded["mode_id"].asInt());
  return Reply::ok(Value::map(
      {{"battle_id", Value(static_cast<unsigned long>(startBattle_))}, {"opponent", found->second.opponent}}));
}

Reply ScriptedBattles::checkBattle(const RecordedRequest&) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = battles_.find(resumeBattle_);
  // Having nothing to resume is a normal answer and not an error, so an empty opponent fills the
  // key and the map keeps its shape.
  const Value opponent = found == battles_.end() ? opponentInfo("", "", 0, 0, 0) : found->second.opponent;
  return Reply::ok(Value::map({{"battle_id", Value(static_cast<unsigned long>(resumeBattle_))},
                               {"turn", resumeTurn_},
                               {"opponent", opponent}}));
}

Reply ScriptedBattles::useCard(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  ScriptedBattle* battle = find(request);
  if (battle == nullptr) return Reply::error(ERROR_NO_BATTLE, "no such battle");
  return Reply::ok(Value::map({{"cards", Value::array(battle->useCards)}}));
}

Reply ScriptedBattles::log(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  ScriptedBattle* battle = find(request);
  if (battle == nullptr) return Reply::error(ERROR_NO_BATTLE, "no such battle");
  // The turn comes from the request and not from the battle's own count, so a log can be read
  // again or out of order without changing anything.
  auto turn = battle->turns.find(static_cast<int>(request.decoded["turn"].asInt()));
  if (turn == battle->turns.end()) return Reply::error(ERROR_NO_TURN, "no log for this turn");
  return Reply::ok(logOf(turn->second));
}

Reply ScriptedBattles::instruct(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  ScriptedBattle* battle = find(request);
  if (battle == nullptr) return Reply::error(ERROR_NO_BATTLE, "no such battle");
  battle->instructions.push_back(request.decoded["instruction"]);
  // Counted before answering: a battle at turn 0 answers 1. Nothing here checks that the new turn
  // is scripted; log() answers ERROR_NO_TURN if it isn't.
  battle->turn += 1;
  return Reply::ok(Value::map({{"turn", battle->turn}}));
}

Reply ScriptedBattles::surrender(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  ScriptedBattle* battle = find(request);
  if (battle == nullptr) return Reply::error(ERROR_NO_BATTLE, "no such battle");
  // The flag is all that is recorded; result() works out the winner from it.
  battle->surrendered = true;
  if (battle->battleId == resumeBattle_) resumeBattle_ = 0;
  return Reply::ok();
}

Reply ScriptedBattles::result(const RecordedRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  ScriptedBattle* battle = find(request);
  if (battle == nullptr) return Reply::error(ERROR_NO_BATTLE, "no such battle");
  if (battle->battleId == resumeBattle_) resumeBattle_ = 0;
  // Changing a copy leaves the scripted result intact, so the battle can be started again and end
  // with its scripted winner.
  Value result = battle->result;
  // A result scripted without a winner stays without one, because set() would otherwise append the
  // key.
  if (battle->surrendered && result.has("winner")) result.set("winner", 2);
  return Reply::ok(result);
}

}  // namespace testserver
