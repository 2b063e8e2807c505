// Decoding a long battle log into board events, next to msgpack-cxx unpacking the same log alone.
#include <cstdio>
#include <memory>
#include <msgpack.hpp>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "Core/IEventData.h"
#include "Duel/BattleLogDecoder.h"
#include "GameData/Record/ActionInfo.h"
#include "server/ScriptedCard.h"

namespace {

ActionInfo makeAction(int type, std::string variable, std::vector<std::pair<int, std::string>> effects) {
  ActionInfo action;
  action.type = type;
  action.variable = std::move(variable);
  for (auto& [code, text] : effects) action.effect.push_back(EffectInfo{code, std::move(text)});
  return action;
}

// A few thousand actions in the mix of a long duel: attacks with their damage, skills, links, moves,
// exits and now and then a summoned card with its full 37-field text.
std::vector<ActionInfo> makeLog(int turns) {
  const std::string card =
      testserver::ScriptedCard(0, 6, 901).set("status", "3-7").set("skill_list", "1001:1-1002:0").logText();
  std::vector<ActionInfo> log;
  for (int t = 0; t < turns; ++t) {
    const std::string s = std::to_string(t % 9);
    log.push_back(makeAction(10, std::to_string(t), {}));
    log.push_back(makeAction(110, "", {{50, "H|1|3"}, {50, "A|2|4"}}));
    log.push_back(makeAction(300, "H" + s + "|0|1|0", {{50, "H|3|1"}}));
    log.push_back(
        makeAction(401, "H" + s + "|7|A|2", {{100, "A2|A2|40|0|60"}, {100, "A5|A5|40|0|20"}, {100, "A8|A7|40|0|0"}}));
    log.push_back(
        makeAction(200, "A" + s + "|2|H1", {{100, "H1|H1|50|1|30"}, {100, "H4|H4|50|0|80"}, {100, "H7|H7|50|0|10"}}));
    log.push_back(makeAction(220, "", {{200, "A8|1"}, {30, "A7-A8"}, {50, "A|4|5"}}));
    log.push_back(makeAction(210, "", {{10, ""}, {210, "H0|H3"}, {210, "H3|H6"}}));
    log.push_back(makeAction(100, "", {{20, "H0-H1"}, {20, "H3-H4"}}));
    log.push_back(makeAction(1000, "", {{250, "H0|2"}, {600, "H1|5|150"}, {620, "H3|20"}, {410, "H0|9"}}));
    if (t % 4 == 0) log.push_back(makeAction(520, "H" + s, {{900, card}, {20, "H6-H7"}}));
  }
  return log;
}

std::string pack(const std::vector<ActionInfo>& log) {
  msgpack::sbuffer buffer;
  msgpack::pack(buffer, log);
  return std::string(buffer.data(), buffer.size());
}

// The decoder's work: every action of the log turned into its board event.
size_t decodeIntoEvents(const std::vector<ActionInfo>& log) {
  size_t events = 0;
  for (const ActionInfo& action : log) {
    std::unique_ptr<IEventData> event(BattleLogDecoder::createEvent(action));
    if (event) ++events;
  }
  return events;
}

// msgpack-cxx's work on the same log: the answer's bytes unpacked into the action records.
std::vector<ActionInfo> unpackRecords(const std::string& bytes) {
  msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
  std::vector<ActionInfo> log;
  handle.get().convert(log);
  return log;
}

}  // namespace

int main() {
  const std::string bytes = pack(makeLog(400));
  const std::string tenfoldBytes = pack(makeLog(4000));
  const std::vector<ActionInfo> log = unpackRecords(bytes);
  const std::vector<ActionInfo> tenfold = unpackRecords(tenfoldBytes);
  size_t sink = 0;
  std::printf("battle_log figure %zu actions, %zu bytes\n", log.size(), bytes.size());
  const bench::Ratio once =
      bench::measure([&] { sink += decodeIntoEvents(log); }, [&] { sink += unpackRecords(bytes).size(); }, 31);
  bench::printGoal("battle_log_3700", once, 2.0);
  const bench::Ratio ten = bench::measure([&] { sink += decodeIntoEvents(tenfold); },
                                          [&] { sink += unpackRecords(tenfoldBytes).size(); }, 7);
  bench::printTenfold("battle_log_3700", once, ten);
  return sink == 0 ? 1 : 0;
}
