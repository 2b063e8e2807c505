// A long battle log from the answer's bytes to board events, as the duel controller gets it (msgpack-cxx
// unpacking, the answer record read, every action turned into its event), next to msgpack-cxx unpacking
// the same bytes with a hand-written reader of the same fields into plain structs, which also splits every
// action's and effect's variable at its "|" into the numbers and names the events hold.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <msgpack.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "BenchRatio.h"
#include "Core/IEventData.h"
#include "Duel/BattleLogDecoder.h"
#include "GameData/Network/BattleApi.h"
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

// The log answer's bytes: the common fields, the duel's state and the log.
std::string pack(const std::vector<ActionInfo>& log) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> pk(buffer);
  pk.pack_map(8);
  pk.pack(std::string("code"));
  pk.pack(200);
  pk.pack(std::string("message"));
  pk.pack(std::string(""));
  pk.pack(std::string("session_id"));
  pk.pack(std::string("session-0123456789abcdef"));
  pk.pack(std::string("home_sp"));
  pk.pack(3);
  pk.pack(std::string("away_sp"));
  pk.pack(2);
  pk.pack(std::string("field"));
  pk.pack_array(0);
  pk.pack(std::string("link"));
  pk.pack(std::vector<std::string>{"H0-H3", "A1-A4"});
  pk.pack(std::string("log"));
  pk.pack(log);
  return std::string(buffer.data(), buffer.size());
}

// The client's path: bytes, answer record, events.
size_t decodeIntoEvents(const std::string& bytes) {
  msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
  BattleLogResponseData answer;
  answer.unpack(handle.get());
  size_t events = 0;
  for (const ActionInfo& action : answer.log) {
    std::unique_ptr<IEventData> event(BattleLogDecoder::createEvent(action));
    if (event) ++events;
  }
  return events + answer.link.size();
}

// The same fields read by hand from msgpack-cxx's objects.
// A variable's "|"-separated fields as the events keep them, in place: numbers and slots ("H3": a side and
// an index) in members of their own, and only what is neither (a link, a card's text field) as text.
struct RawSlot {
  char side = 0;
  int index = 0;
};
struct RawFields {
  static constexpr int IN_PLACE = 6;
  int numbers[IN_PLACE] = {};
  RawSlot slots[IN_PLACE];
  int numberCount = 0, slotCount = 0;
  std::vector<int> moreNumbers;
  std::vector<std::string> texts;
};
struct RawEffect {
  int type = 0;
  std::string variable;
  RawFields fields;
};
struct RawAction {
  int type = 0;
  std::string variable;
  int cutin = 0;
  RawFields fields;
  std::vector<RawEffect> effect;
};
struct RawAnswer {
  int code = 0, homeSp = 0, awaySp = 0;
  std::string message, sessionId;
  std::vector<std::string> link;
  std::vector<RawAction> log;
};

bool keyIs(const msgpack::object_kv& kv, const char* key) {
  if (kv.key.type != msgpack::type::STR) return false;
  const size_t n = std::strlen(key);
  return kv.key.via.str.size == n && std::memcmp(kv.key.via.str.ptr, key, n) == 0;
}

std::string text(const msgpack::object& o) {
  return o.type == msgpack::type::STR ? std::string(o.via.str.ptr, o.via.str.size) : std::string();
}

int number(const msgpack::object& o) {
  if (o.type == msgpack::type::POSITIVE_INTEGER) return static_cast<int>(o.via.u64);
  if (o.type == msgpack::type::NEGATIVE_INTEGER) return static_cast<int>(o.via.i64);
  return 0;
}

bool readNumber(std::string_view field, int& value) {
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return !field.empty() && error == std::errc() && end == field.data() + field.size();
}

void split(const std::string& variable, RawFields& out) {
  std::string_view rest(variable);
  while (true) {
    const size_t bar = rest.find('|');
    const std::string_view field = rest.substr(0, bar);
    int value = 0;
    if (readNumber(field, value)) {
      if (out.numberCount < RawFields::IN_PLACE) {
        out.numbers[out.numberCount++] = value;
      } else {
        out.moreNumbers.push_back(value);
      }
    } else if (field.size() > 1 && (field[0] == 'H' || field[0] == 'A') && readNumber(field.substr(1), value) &&
               out.slotCount < RawFields::IN_PLACE) {
      out.slots[out.slotCount++] = RawSlot{field[0], value};
    } else {
      out.texts.emplace_back(field);
    }
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
}

template <class F>
void forEachField(const msgpack::object& o, F&& f) {
  if (o.type != msgpack::type::MAP) return;
  for (uint32_t i = 0; i < o.via.map.size; ++i) f(o.via.map.ptr[i]);
}

template <class F>
void forEachItem(const msgpack::object& o, F&& f) {
  if (o.type != msgpack::type::ARRAY) return;
  for (uint32_t i = 0; i < o.via.array.size; ++i) f(o.via.array.ptr[i]);
}

size_t unpackByHand(const std::string& bytes) {
  msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
  RawAnswer answer;
  forEachField(handle.get(), [&](const msgpack::object_kv& kv) {
    if (keyIs(kv, "code")) answer.code = number(kv.val);
    if (keyIs(kv, "message")) answer.message = text(kv.val);
    if (keyIs(kv, "session_id")) answer.sessionId = text(kv.val);
    if (keyIs(kv, "home_sp")) answer.homeSp = number(kv.val);
    if (keyIs(kv, "away_sp")) answer.awaySp = number(kv.val);
    if (keyIs(kv, "link")) forEachItem(kv.val, [&](const msgpack::object& l) { answer.link.push_back(text(l)); });
    if (!keyIs(kv, "log")) return;
    forEachItem(kv.val, [&](const msgpack::object& a) {
      RawAction& action = answer.log.emplace_back();
      forEachField(a, [&](const msgpack::object_kv& f) {
        if (keyIs(f, "type")) action.type = number(f.val);
        if (keyIs(f, "variable")) {
          action.variable = text(f.val);
          split(action.variable, action.fields);
        }
        if (keyIs(f, "cutin")) action.cutin = number(f.val);
        if (!keyIs(f, "effect")) return;
        forEachItem(f.val, [&](const msgpack::object& e) {
          RawEffect& effect = action.effect.emplace_back();
          forEachField(e, [&](const msgpack::object_kv& g) {
            if (keyIs(g, "type")) effect.type = number(g.val);
            if (keyIs(g, "variable")) {
              effect.variable = text(g.val);
              split(effect.variable, effect.fields);
            }
          });
        });
      });
    });
  });
  return answer.log.size() + answer.link.size();
}

}  // namespace

int main() {
  const std::vector<ActionInfo> log = makeLog(400);
  const std::string bytes = pack(log);
  const std::string tenfoldBytes = pack(makeLog(4000));
  size_t sink = 0;
  std::printf("battle_log figure %zu actions, %zu bytes\n", log.size(), bytes.size());
  const bench::Ratio once =
      bench::measure([&] { sink += decodeIntoEvents(bytes); }, [&] { sink += unpackByHand(bytes); }, 31);
  bench::printGoal("battle_log_3700", once, 1.5);
  const bench::Ratio ten =
      bench::measure([&] { sink += decodeIntoEvents(tenfoldBytes); }, [&] { sink += unpackByHand(tenfoldBytes); }, 7);
  bench::printTenfold("battle_log_3700", once, ten);
  return sink == 0 ? 1 : 0;
}
