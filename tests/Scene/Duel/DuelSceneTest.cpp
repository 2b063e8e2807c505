/*
 * Runs a duel scene against a scripted server and checks when a duel event shows its effects,
 * plays its cues, changes the cards, writes its log lines and lets the next action start.
 * startDuel brings the scene to the input state and lays out a known field; a test then builds an
 * event, and play queues it and steps frame by frame, turning what it sees into timed marks. The
 * timeline tests compare those marks with case tables for speeds 1 and 2. Other tests drive turn
 * end, dealing, player input, menu, log and surrender directly. A case's speed is set after
 * startDuel, so the opening runs at speed 1.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/EventManager.h"
#include "Core/ProcessManager.h"
#include "Core/SoundManager.h"
#include "Duel/Card/InDuelCharacterCard.h"
#include "Duel/Card/InDuelVarkeCard.h"
#include "Duel/Effect/EffectAttackAll.h"
#include "Duel/Effect/EffectAttackCross.h"
#include "Duel/Effect/EffectAttackLine.h"
#include "Duel/Effect/EffectCard.h"
#include "Duel/Effect/EffectChange.h"
#include "Duel/Effect/EffectDamage.h"
#include "Duel/Effect/EffectEnchant.h"
#include "Duel/Effect/EffectLink.h"
#include "Duel/Element/DuelBackground.h"
#include "Duel/Element/InDuelButton.h"
#include "Duel/Element/SkillCutin.h"
#include "Duel/Element/SkillPointGauge.h"
#include "Duel/Element/SkillText.h"
#include "Duel/Event/AddLinkEvent.h"
#include "Duel/Event/AddSkillEvent.h"
#include "Duel/Event/AddStatusIconEvent.h"
#include "Duel/Event/AttackDownEvent.h"
#include "Duel/Event/AttackEvent.h"
#include "Duel/Event/AttackUpEvent.h"
#include "Duel/Event/ChangeLinkIconEvent.h"
#include "Duel/Event/ChangeRangeEvent.h"
#include "Duel/Event/ChangeSkillPointOnSkillEvent.h"
#include "Duel/Event/ChangeVarkeStateEvent.h"
#include "Duel/Event/CurrentHpChangeEvent.h"
#include "Duel/Event/ExitCardEvent.h"
#include "Duel/Event/FinishActionEvent.h"
#include "Duel/Event/HealEvent.h"
#include "Duel/Event/InvokeSkillEvent.h"
#include "Duel/Event/MoveCardEvent.h"
#include "Duel/Event/RemoveSkillEvent.h"
#include "Duel/Event/ResurrectEvent.h"
#include "Duel/Event/ShapeshiftEvent.h"
#include "Duel/Event/SkillDamageEvent.h"
#include "Duel/Event/StartTurnEvent.h"
#include "Duel/Event/SummonEvent.h"
#include "Duel/Event/SwapCardOnSkillEvent.h"
#include "Duel/LinkMarkLayer.h"
#include "Duel/LinkPosition.h"
#include "Duel/Window/DuelResultWindow.h"
#include "Duel/Window/InDuelLogWindow.h"
#include "Duel/Window/InDuelMenuWindow.h"
#include "GameData/ConfigData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Record/Master/MstSkillRecord.h"
#include "Scene/Duel/DuelScene.h"
#include "Scene/SceneTest.h"
#include "Script/LuaEngine.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "server/ScriptedBattle.h"

using testserver::ScriptedAction;
using testserver::ScriptedBattle;
using testserver::ScriptedCard;
using testserver::Value;

namespace {

// SetUp's scripted battle and startDuel's resume must use the same id, and the turn-end test
// expects this number, 4100, in the battle/instruct request it reads back.
constexpr uint32_t kBattleId = 4100;
// A frame time that adds up exactly, so a step lands on its frame.
constexpr float kDt = 1.0f / 64.0f;
// Chained steps start one frame after the step before them.
constexpr float kTolerance = 3 * kDt;

// SetUp writes a sound file for each cue listed here. The cues expected by the timeline tables are
// all in the list; se_001, se_003 and se_004b, which the reorder and menu tests expect, get no
// file from this fixture.
const char* const kCues[] = {"se_101b", "se_106", "se_106c", "se_107", "se_205", "se_206", "se_207",
                             "se_301",  "se_304", "se_305",  "se_306", "se_309", "se_401", "SE_qvpoint",
                             "tarvo_jingle_win", "tarvo_jingle_lose", "tarvo_jingle_start"};

// Builds a field record with fixed defaults, so a test states just the parts it cares about. The
// index decides the type: DUEL_VARKE_INDEX gives a Varke card, any other value a character card.
// All three hit point fields take hp, so the card starts undamaged. Link 8, range 1 and order -1
// (no order given) are starting values that later checks rely on: a change to link 3 or range 3 is
// noticed because it differs from them.
FieldInfo card(DuelSide side, int index, int hp = 100, const std::string& name = "Card") {
  FieldInfo f;
  f.side = side;
  f.index = index;
  f.type = index == DUEL_VARKE_INDEX ? CARD_TYPE_VARKE : CARD_TYPE_CHARACTER;
  f.title_identifier = "TT";
  f.pack_seq_no = 1;
  f.rarity = RARITY_COMMON;
  f.card_seq_no = 7;
  f.card_name = name;
  f.character_name = "Hero";
  f.current_level = 3;
  f.base_color = 4;
  f.current_color = 4;
  f.current_link = 8;
  f.current_range = ATTACK_RANGE_1;
  f.base_max_hp = hp;
  f.current_max_hp = hp;
  f.current_hp = hp;
  f.order = -1;
  return f;
}

// Turns an effect's dynamic type into the label used in the marks. The casts are tried from top to
// bottom and the first match wins; an effect of no listed type, or a null pointer, gives "other".
std::string effectKind(const EffectBase* effect) {
  if (dynamic_cast<const EffectDamage*>(effect)) return "EffectDamage";
  if (dynamic_cast<const EffectAttackLine*>(effect)) return "EffectAttackLine";
  if (dynamic_cast<const EffectAttackCross*>(effect)) return "EffectAttackCross";
  if (dynamic_cast<const EffectAttackAll*>(effect)) return "EffectAttackAll";
  if (dynamic_cast<const EffectEnchant*>(effect)) return "EffectEnchant";
  if (dynamic_cast<const EffectChange*>(effect)) return "EffectChange";
  if (dynamic_cast<const EffectLink*>(effect)) return "EffectLink";
  if (dynamic_cast<const EffectCard*>(effect)) return "EffectCard";
  return "other";
}

// What happened when, in seconds after the handler ran.
struct Mark {
  // The frame number times the frame length, with frame 0 being the one that delivers the event.
  // Marks for the next action are moved one frame back.
  float time;
  // A label such as "se se_205", "hp 60" or "change type 1". Lookups compare the whole label, so
  // "se se_106" is not satisfied by "se se_106c".
  std::string what;
};

class NextActionProbe {
 public:
  // Counts the requests for the next action. The loops compare the count with a reading taken just
  // before their event is queued, so a rise means that this event's presentation has let the duel
  // go on.
  void onFinishAction(IEventData*) { ++count; }
  int count = 0;
};

}  // namespace

// A duel resumed at turn 3 on a field of our own: three cards a side, the player's input open.
class DuelSceneTest : public SceneTest {
 protected:
  // The base set-up has to run first, since the lines below already use server and soundDir, which
  // this class does not declare. After that come the script engine, the sound files, the scripted
  // battle, the settings and finally the listener for the next action.
  void SetUp() override {
    SceneTest::SetUp();
    lua = engine::LuaEngine::getInstance();
    engine::ScriptEngineManager::getInstance()->setScriptEngine(lua);
    for (const char* cue : kCues) {
      const std::string path = SoundManager::getSePath(cue);
      // An output file stream does not create missing directories. Without this line the open
      // below would fail quietly and the cue would have no file.
      std::filesystem::create_directories(std::filesystem::path(soundDir + path).parent_path());
      std::ofstream(soundDir + path) << "x";
      // The length is set far beyond the few seconds that a case steps through, so by this figure
      // no cue runs out while a timeline is being recorded.
      engine::AudioEngine::setFileDuration(path, 1000.0f);
    }
    battles = std::make_unique<testserver::ScriptedBattles>(*server);
    ScriptedBattle& battle = battles->add(kBattleId);
    // The scripted field holds just one card on each side. It serves to get the scene as far as
    // the player's input; startDuel then replaces it with a fuller one.
    battle.turns[3].field = {ScriptedCard(0, 0, 11), ScriptedCard(1, 0, 12)};
    battle.turns[3].links = {"H0-H1", "A0-A1"};
    // Turn 4 reuses the field of turn 3. This gives the battle a turn to go on to when the
    // turn-end test sends its orders and waits for the log to be asked for again.
    battle.turns[4].field = battle.turns[3].field;
    // Both settings live in the shared ConfigData object, and tests change them. Setting them here
    // keeps a value left by an earlier test from shifting the expected times or hiding a cut-in.
    config()->setDuelSpeed(1.0f);
    config()->enablePlayCutin(true);
    EventManager::getInstance()->addListener(FinishActionEvent::sk_EventType,
                                             EventListenerDelegate(&probe, &NextActionProbe::onFinishAction));
  }

  void TearDown() override {
    // The listener is taken off with a delegate built from the same object and method as in SetUp.
    // The event manager is shared and would otherwise keep pointing at this fixture's probe after
    // the fixture is destroyed.
    EventManager::getInstance()->removeListener(FinishActionEvent::sk_EventType,
                                                EventListenerDelegate(&probe, &NextActionProbe::onFinishAction));
    config()->setDuelSpeed(1.0f);
    SceneTest::TearDown();
    engine::LuaEngine::destroyInstance();
  }

  static ConfigData* config() { return GameDataManager::getInstance()->getConfigData(); }

  // Brings up the duel by the resume route: a session, the battle resumed at turn 3, the answer
  // with the interrupted duel, then the scene itself until it waits for input. Only then is the
  // test field laid over the scripted one. Each side gets slots 0 to 3 and a Varke card, all with
  // 100 hit points, so slots 4 to 8 are free for summons and moves.
  DuelScene* startDuel() {
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    battles->resume(kBattleId, 3);
    bool answered = false;
    struct Info {
      bool* answered;
      void on(DuelController::UserMap&) { *answered = true; }
    } info{&answered};
    // The delegate keeps a pointer to the local info object, which in turn points to the local
    // flag. The wait on the next line therefore has to stay inside this function, while both are
    // still alive.
    DuelController::getInstance()->requestInterruptedDuelInfo(MakeDelegate(&info, &Info::on));
    // EXPECT is used in this function because the fatal ASSERT macros of GoogleTest return without
    // a value, which a function that returns a pointer does not allow.
    EXPECT_TRUE(runUntil([&] { return answered; }));
    auto* duel = startScene<DuelScene>();
    EXPECT_TRUE(runUntil([duel] { return duel->getState() == DuelScene::STATE_INPUT; }));
    std::vector<FieldInfo> field;
    // Named by side and slot: "H1 Hero" is home 1 in the log.
    for (DuelSide side : {DUEL_SIDE_HOME, DUEL_SIDE_AWAY}) {
      const std::string prefix = side == DUEL_SIDE_HOME ? "H" : "A";
      // The card name becomes side letter plus slot and the character name is "Hero", so a log
      // line can be tied to one card: the away card in slot 1 reads "A1 Hero".
      for (int index : {0, 1, 2, 3}) field.push_back(card(side, index, 100, prefix + std::to_string(index)));
      field.push_back(card(side, DUEL_VARKE_INDEX, 100, prefix + "V"));
    }
    std::vector<LinkPosition*> links;
    // Passing an empty link list also clears the links H0-H1 and A0-A1 that came with the scripted
    // turn, because a new field shows just the links handed over with it.
    duel->refleshField(3, 2, 2, field, links);
    // Laying out a field for turn 3 itself asks for the next action within two frames. Stepping
    // past that, then emptying the sound list and zeroing the count, lets a test start with
    // nothing left over from the opening.
    step(2, kDt);
    takeSounds();
    probe.count = 0;
    return duel;
  }

  // Plays one event and records, frame by frame, the effects started (with their cue), the hit
  // points set and the next action, until the next action or the time limit.
  std::vector<Mark> play(DuelScene* duel, IEventData* event, float limit = 8.0f,
                         const std::vector<DuelSlot>& watched = {}) {
    std::vector<Mark> marks;
    std::set<const EffectBase*> seen;
    // Effects and screen elements that exist before the event are noted as already known, so the
    // marks hold just what appears from here on.
    for (const auto& effect : duel->getEffects()) seen.insert(effect.get());
    std::set<const IScreenElement*> shown(duel->getScreenElements().begin(), duel->getScreenElements().end());
    std::map<const InDuelCharacterCard*, int> hp;
    std::map<std::pair<const InDuelCharacterCard*, std::string>, std::string> state;
    // Cards are looked up by slot again in each frame, and a slot that is empty at that moment is
    // skipped. A card that arrives in a watched slot later is picked up from then on.
    auto watchedCards = [&] {
      std::vector<InDuelCharacterCard*> cards;
      for (const DuelSlot& slot : watched) {
        if (auto* c = duel->getField()->getCharacterCard(slot.first, slot.second)) cards.push_back(c);
      }
      return cards;
    };
    // The starting values are read before the event is queued. A change made by the handler
    // itself, in frame 0, is then already a difference and gets a mark at time 0, as "attack 70"
    // does for an attack rise.
    for (InDuelCharacterCard* c : watchedCards()) {
      hp[c] = c->getCurrentHp();
      for (const auto& [what, value] : cardState(c)) state[{c, what}] = value;
    }
    const int before = probe.count;
    // The tests create events with new and do not delete them after this call. A test that needs
    // something from an event has to read it before queueing.
    EXPECT_TRUE(EventManager::getInstance()->queueEvent(event));
    // Frame 0 delivers the event, so its handler runs at time 0. With the default limit of 8 s the
    // loop runs at most 513 frames, 0 to 512; if the next action has not come by then, there is no
    // "next" mark and a check for it fails.
    for (int frame = 0; frame * kDt <= limit; ++frame) {
      step(1, kDt);
      const float t = frame * kDt;
      for (const auto& effect : duel->getEffects()) {
        // insert reports false for an effect seen in an earlier frame, so an effect is marked
        // once, at the frame in which it first appears, together with the types of its parameters.
        if (!seen.insert(effect.get()).second) continue;
        marks.push_back({t, effectKind(effect.get())});
        if (auto* change = dynamic_cast<const EffectChange*>(effect.get())) {
          for (const ChangeEffectParam& param : change->getChangeEffectParamList()) {
            marks.push_back({t, "change type " + std::to_string(param.type)});
          }
        }
        if (auto* flash = dynamic_cast<const EffectCard*>(effect.get())) {
          for (const CardEffectParam& param : flash->getCardEffectParamList()) {
            marks.push_back({t, "card type " + std::to_string(param.type)});
          }
        }
        if (auto* enchant = dynamic_cast<const EffectEnchant*>(effect.get())) {
          for (const EnchantEffectParam& param : enchant->getEnchantEffectParamList()) {
            marks.push_back({t, "enchant type " + std::to_string(param.type)});
          }
        }
      }
      for (IScreenElement* element : duel->getScreenElements()) {
        if (!shown.insert(element).second) continue;
        if (auto* text = dynamic_cast<SkillText*>(element)) {
          char duration[16];
          // The display time is part of the label, rounded to two decimals. A healing text shown
          // for 1.75 s becomes "text HP回復 1.75", so one table entry checks the wording, the start
          // and the duration.
          std::snprintf(duration, sizeof duration, "%.2f", text->getDuration());
          marks.push_back({t, "text " + text->getText() + " " + duration});
        }
      }
      for (const std::string& cue : takeSounds()) marks.push_back({t, "se " + cue});
      for (InDuelCharacterCard* c : watchedCards()) {
        // Values are kept per card object, not per slot. A card first met after the event was
        // queued has no stored value: its hit points compare against 0 and its other values
        // against an empty string, so its state is marked when it turns up.
        if (hp[c] != c->getCurrentHp()) {
          hp[c] = c->getCurrentHp();
          marks.push_back({t, "hp " + std::to_string(hp[c])});
        }
        for (const auto& [what, value] : cardState(c)) {
          if (state[{c, what}] == value) continue;
          state[{c, what}] = value;
          marks.push_back({t, what + " " + value});
        }
      }
      if (probe.count > before) {
        // Asked for in the frame before: the bus delivers it one frame later.
        marks.push_back({t - kDt, "next"});
        // Recording ends with the next action. Whatever happens later leaves no mark, so a check
        // that something did not happen reaches only up to this moment.
        break;
      }
    }
    return marks;
  }

  // What a watched card shows besides its hit points.
  static std::vector<std::pair<std::string, std::string>> cardState(const InDuelCharacterCard* c) {
    // The names here become the first part of the mark, as in "link 3" or "area icons 1". Icons
    // are only counted: swapping one icon for another would leave no mark, and neither would
    // setting a value to what it already was.
    return {{"attack", std::to_string(c->getCurrentAttack())},
            {"range", std::to_string(static_cast<int>(c->getCurrentRange()))},
            {"link", std::to_string(c->getCurrentLink())},
            {"icons", std::to_string(c->getStatusIconList().size())},
            {"area icons", std::to_string(c->getAttackAreaIconList().size())}};
  }

  // The log lines written since `from`.
  static std::vector<std::string> linesFrom(const DuelScene* duel, size_t from) {
    const auto& lines = duel->getLogLines();
    // The start is capped at the current size, so if the log were shorter than before, the result
    // would be an empty list and not a range that begins past the end.
    return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())),
                                    lines.end());
  }

  static float timeOf(const std::vector<Mark>& marks, const std::string& what) {
    for (const Mark& mark : marks) {
      // The first match wins, so a cue that plays twice reports its earlier time. The -1 for no
      // match is below any real time, which lets callers test for absence with "less than 0".
      if (mark.what == what) return mark.time;
    }
    return -1;
  }

  static std::string dump(const std::vector<Mark>& marks) {
    std::string text;
    for (const Mark& mark : marks) text += std::to_string(mark.time) + " " + mark.what + "\n";
    return text;
  }

  engine::LuaEngine* lua = nullptr;
  std::unique_ptr<testserver::ScriptedBattles> battles;
  // The event manager holds a delegate to this object between SetUp and TearDown, so it has to
  // stay in place for that whole span.
  NextActionProbe probe;
};

// Checks that a mark exists and lies within three frames, about 0.047 s, of the expected time. A
// missing mark gives -1 and fails both checks, and the failure message lists all the marks. The
// macro declares its own local named at, so its arguments cannot call the helper function at(),
// and the text of the second argument is evaluated several times.
#define EXPECT_AT(marks, what, expected)                                                       \
  do {                                                                                         \
    const float at = timeOf(marks, what);                                                      \
    EXPECT_GE(at, 0.0f) << (what) << " never happened\n" << dump(marks);                        \
    EXPECT_NEAR(at, expected, kTolerance) << (what) << "\n" << dump(marks);                     \
  } while (0)

// ---- attacks

struct AttackCase {
  const char* name;
  float speed;
  AttackArea area;
  // When true, away 0 takes the damage meant for away 1. That adds the se_106 cue, a longer wait
  // before the damage, and a log line of its own.
  bool substitute;
  bool critical;
  // The label of the effect that shows the area: EffectCard for a single target, and the line,
  // cross or all effect for the others. The cue se_101b is expected at the same moment.
  const char* areaEffect;
  float areaAt;
  float substituteAt;  // -1: none
  float damageAt;
  const char* damageCue;
  // In all the cases of the table this is 0.5 s after damageAt, at both speeds; this step does not
  // shrink with the duel speed.
  float hpAt;
  // One W after damageAt, with W being 1.0 s at speed 1 and 0.5 s at speed 2. At speed 2 this
  // falls together with hpAt, as in SingleFast: 0.5 + 0.5 = 1.0.
  float nextAt;
};

class DuelAttackTest : public DuelSceneTest, public ::testing::WithParamInterface<AttackCase> {};

// Follows a whole attack: area effect, an optional substitute, damage, hit points and the next
// action. The defender starts at 100 and takes 40, so the hit point mark to look for is "hp 60".
TEST_P(DuelAttackTest, TimeLine) {
  const AttackCase& c = GetParam();
  DuelScene* duel = startDuel();
  config()->setDuelSpeed(c.speed);
  auto* attack = new AttackEvent(DUEL_SIDE_HOME, 0);
  // A single attack gets no effect area at all. The others are centred on away 1, the card that is
  // the target.
  if (c.area != ATTACK_AREA_SINGLE) attack->setEffectArea(c.area, DUEL_SIDE_AWAY, 1);
  // The target is away 1; with a substitute away 0 takes the blow.
  attack->addDamageInfo(DUEL_SIDE_AWAY, 1, DUEL_SIDE_AWAY, c.substitute ? 0 : 1, 40, c.critical, 60);
  const size_t logged = duel->getLogLines().size();
  // Both away cards are watched because the one that loses hit points depends on the case: slot 0
  // when it substitutes, slot 1 otherwise.
  const auto marks = play(duel, attack, 8.0f, {{DUEL_SIDE_AWAY, 0}, {DUEL_SIDE_AWAY, 1}});
  EXPECT_AT(marks, c.areaEffect, c.areaAt);
  EXPECT_AT(marks, "se se_101b", c.areaAt);
  if (c.substituteAt >= 0) {
    EXPECT_AT(marks, "se se_106", c.substituteAt);
  } else {
    EXPECT_LT(timeOf(marks, "se se_106"), 0.0f) << dump(marks);
  }
  EXPECT_AT(marks, "EffectDamage", c.damageAt);
  EXPECT_AT(marks, std::string("se ") + c.damageCue, c.damageAt);
  EXPECT_AT(marks, "hp 60", c.hpAt);
  EXPECT_AT(marks, "next", c.nextAt);
  std::vector<std::string> lines = {"<color=(70,201,250)>H0 Hero<color=default>の攻撃"};
  // With a substitute the log gets an extra line saying that A0 protected A1, and the damage line
  // then names A0. Home names are written in one colour and away names in another.
  if (c.substitute) {
    lines.push_back("<color=(252,128,18)>A0 Hero<color=default>は<color=(252,128,18)>A1 Hero<color=default>を守った。");
    lines.push_back("<color=(252,128,18)>A0 Hero<color=default>に40ダメージ");
  } else {
    lines.push_back("<color=(252,128,18)>A1 Hero<color=default>に40ダメージ");
  }
  EXPECT_EQ(linesFrom(duel, logged), lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuelAttackTest,
    ::testing::Values(
        AttackCase{"SingleNormal", 1.0f, ATTACK_AREA_SINGLE, false, false, "EffectCard", 0.5f, -1, 1.0f, "se_106c",
                   1.5f, 2.0f},
        AttackCase{"SingleFast", 2.0f, ATTACK_AREA_SINGLE, false, false, "EffectCard", 0.25f, -1, 0.5f, "se_106c",
                   1.0f, 1.0f},
        AttackCase{"SubstituteNormal", 1.0f, ATTACK_AREA_SINGLE, true, false, "EffectCard", 0.5f, 1.0f, 2.0f,
                   "se_106c", 2.5f, 3.0f},
        AttackCase{"SubstituteFast", 2.0f, ATTACK_AREA_SINGLE, true, false, "EffectCard", 0.25f, 0.5f, 1.0f,
                   "se_106c", 1.5f, 1.5f},
        AttackCase{"CriticalNormal", 1.0f, ATTACK_AREA_SINGLE, false, true, "EffectCard", 0.5f, -1, 1.0f, "se_107",
                   1.5f, 2.0f},
        AttackCase{"ColumnNormal", 1.0f, ATTACK_AREA_COLUMN, false, false, "EffectAttackLine", 0.5f, -1, 1.75f,
                   "se_106c", 2.25f, 2.75f},
        AttackCase{"RowFast", 2.0f, ATTACK_AREA_ROW, false, false, "EffectAttackLine", 0.25f, -1, 0.75f, "se_106c",
                   1.25f, 1.25f},
        AttackCase{"CrossFast", 2.0f, ATTACK_AREA_CROSS, false, false, "EffectAttackCross", 0.25f, -1, 1.0f,
                   "se_106c", 1.5f, 1.5f},
        AttackCase{"AllNormal", 1.0f, ATTACK_AREA_ALL, false, false, "EffectAttackAll", 0.5f, -1, 1.75f, "se_106c",
                   2.25f, 2.75f}),
    [](const ::testing::TestParamInfo<AttackCase>& info) { return std::string(info.param.name); });

// A row attack hits two cards and only the second hit is critical. The damage cue belongs to the
// attack as a whole, so se_107 has to replace se_106c and not play beside it.
TEST_F(DuelSceneTest, ACriticalHitAnywhereMakesTheWholeDamageCueCritical) {
  DuelScene* duel = startDuel();
  auto* attack = new AttackEvent(DUEL_SIDE_HOME, 0);
  attack->setEffectArea(ATTACK_AREA_ROW, DUEL_SIDE_AWAY, 0);
  attack->addDamageInfo(DUEL_SIDE_AWAY, 0, DUEL_SIDE_AWAY, 0, 10, false, 90);
  attack->addDamageInfo(DUEL_SIDE_AWAY, 1, DUEL_SIDE_AWAY, 1, 20, true, 80);
  const auto marks = play(duel, attack);
  EXPECT_GE(timeOf(marks, "se se_107"), 0.0f) << dump(marks);
  EXPECT_LT(timeOf(marks, "se se_106c"), 0.0f) << dump(marks);
}

// ---- skill invocation

struct InvokeCase {
  const char* name;
  float speed;
  bool cutinSetting;
  int skillType;  // 0 active, 1 passive
  // When the cue se_401 starts: 0.5 s at speed 1 and 0.25 s at speed 2, with or without a cut-in.
  float effectAt;
  float cutinAt;  // -1: none
  // Without a cut-in this is 0.5 s after effectAt at both speeds. With one, the cut-in starts at
  // that same point and the next action follows 2.0 s later at speed 1 and 1.5 s later at speed 2.
  float nextAt;
};

class DuelInvokeTest : public DuelSceneTest, public ::testing::WithParamInterface<InvokeCase> {};

// Plays a skill invocation with its own loop in place of play, because the cut-in is a screen
// element that play does not mark. The cut-in's first frame is kept apart from the marks, and -1
// means that none appeared.
TEST_P(DuelInvokeTest, TimeLine) {
  const InvokeCase& c = GetParam();
  DuelScene* duel = startDuel();
  config()->setDuelSpeed(c.speed);
  config()->enablePlayCutin(c.cutinSetting);
  // The longer constructor stands for an active skill, with a cut-in and a pair of skill points;
  // the short one stands for a passive skill, which has neither. The pair's second number is the
  // new value, so the gauge must read 5 afterwards.
  IEventData* invoke = c.skillType == 0 ? new InvokeSkillEvent(DUEL_SIDE_HOME, 1, CUTIN_TYPE_1, {2, 5})
                                        : new InvokeSkillEvent(DUEL_SIDE_HOME, 1);
  // The cut-in shows as a screen element of its own.
  float cutinAt = -1;
  std::vector<Mark> marks;
  {
    const int before = probe.count;
    EXPECT_TRUE(EventManager::getInstance()->queueEvent(invoke));
    for (int frame = 0; frame * kDt <= 6.0f && probe.count == before; ++frame) {
      step(1, kDt);
      for (const std::string& cue : takeSounds()) marks.push_back({frame * kDt, "se " + cue});
      if (cutinAt < 0) {
        for (IScreenElement* element : duel->getScreenElements()) {
          if (dynamic_cast<SkillCutin*>(element)) cutinAt = frame * kDt;
        }
      }
      // The request is seen one frame after it was made, as in play, so the mark is set back by
      // one frame. The loop condition then ends the recording.
      if (probe.count > before) marks.push_back({(frame - 1) * kDt, "next"});
    }
  }
  EXPECT_AT(marks, "se se_401", c.effectAt);
  EXPECT_AT(marks, "next", c.nextAt);
  if (c.cutinAt < 0) {
    EXPECT_LT(cutinAt, 0.0f);
  } else {
    EXPECT_NEAR(cutinAt, c.cutinAt, kTolerance);
  }
  if (c.skillType == 0) {
    EXPECT_EQ(duel->getGauge()->getSp(DUEL_SIDE_HOME), 5) << "the skill points change at S";
  }
}

// PassiveNeverCutsIn leaves the cut-in setting on and still expects none, which shows that the
// setting alone is not enough: the skill also has to be an active one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DuelInvokeTest,
    ::testing::Values(InvokeCase{"ActiveCutinOffNormal", 1.0f, false, 0, 0.5f, -1, 1.0f},
                      InvokeCase{"ActiveCutinOffFast", 2.0f, false, 0, 0.25f, -1, 0.75f},
                      InvokeCase{"ActiveCutinOnNormal", 1.0f, true, 0, 0.5f, 1.0f, 3.0f},
                      InvokeCase{"ActiveCutinOnFast", 2.0f, true, 0, 0.25f, 0.75f, 2.25f},
                      InvokeCase{"PassiveNeverCutsIn", 1.0f, true, 1, 0.5f, -1, 1.0f}),
    [](const ::testing::TestParamInfo<InvokeCase>& info) { return std::string(info.param.name); });

// ---- value and status changes

struct HpCase {
  const char* name;
  // One entry per home slot, counted from slot 0. Zero is not a fall: in {10, 0, -10} it counts
  // with the rise, which makes two against one.
  std::vector<int> changes;
  // The single effect type that all the changes of the event share, whatever the sign of the
  // individual change.
  ChangeEffectType type;
  const char* cue;
};

class DuelHpChangeTest : public DuelSceneTest, public ::testing::WithParamInterface<HpCase> {};

// One event can raise some cards and lower others, but it plays one cue and one kind of effect.
// Rises must outnumber falls for the rising kind; a tie such as {10, -10} counts as a fall. At
// speed 1 the next action comes at 0.5 + 0.5 + (1.0 - 0.5) = 1.5.
TEST_P(DuelHpChangeTest, MoreRisesThanFallsRaise) {
  const HpCase& c = GetParam();
  DuelScene* duel = startDuel();
  auto* change = new CurrentHpChangeEvent(DUEL_SIDE_HOME, 0);
  // Each card gets its change and the resulting total, counted from the 100 that startDuel gives.
  // Home 0 therefore ends at 110 in both cases.
  for (size_t i = 0; i < c.changes.size(); ++i) {
    change->addHpChangeInfo(DUEL_SIDE_HOME, static_cast<int>(i), c.changes[i], 100 + c.changes[i]);
  }
  const auto marks = play(duel, change);
  // S, then the 0.5 s step that sets the hit points, then W - 0.5.
  EXPECT_AT(marks, std::string("se ") + c.cue, 0.5f);
  EXPECT_AT(marks, "next", 1.5f);
  const std::string type = "change type " + std::to_string(c.type);
  // Counts the effect parameters of the expected type and wants one per change. In TwoRisesOneFall
  // the card that loses 10 must therefore carry the rising type too.
  EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [&](const Mark& m) { return m.what == type; }),
            static_cast<std::ptrdiff_t>(c.changes.size()))
      << dump(marks);
  EXPECT_EQ(duel->getField()->getCharacterCard(DUEL_SIDE_HOME, 0)->getCurrentHp(), 100 + c.changes[0]);
}

INSTANTIATE_TEST_SUITE_P(Cases, DuelHpChangeTest,
                         ::testing::Values(HpCase{"OneRiseOneFall", {10, -10}, CHANGE_EFFECT_SET_HP_DOWN, "se_207"},
                                           HpCase{"TwoRisesOneFall", {10, 0, -10}, CHANGE_EFFECT_SET_HP_UP, "se_206"}),
                         [](const ::testing::TestParamInfo<HpCase>& info) { return std::string(info.param.name); });

struct SpeedCase {
  const char* name;
  float speed;
  float first[2];   // effect start, icon added
  float second[2];
  // DuelInputTest shares this struct but reads only the speed and this time; its cases leave the
  // two pairs above empty.
  float nextAt;
};

class DuelStatusIconTest : public DuelSceneTest, public ::testing::WithParamInterface<SpeedCase> {};

// Two different icons are given in one event and have to play as two groups in turn. The marks of
// play do not say which card they belong to, so both cards would give the same "icons 1"; this
// loop reads the icon list of each card itself.
TEST_P(DuelStatusIconTest, TwoGroupsPlayOneAfterTheOther) {
  const SpeedCase& c = GetParam();
  DuelScene* duel = startDuel();
  config()->setDuelSpeed(c.speed);
  auto* add = new AddStatusIconEvent(DUEL_SIDE_HOME, 0);
  // The icons are added in the opposite order to the one expected: the ban for slot 2 goes in
  // first, yet the effect for slot 1 has to play first. The order thus comes from the icon values,
  // not from the order of adding.
  add->addStatusIconInfo(DUEL_SIDE_HOME, 2, STATUS_ICON_NO_ATTACK);
  add->addStatusIconInfo(DUEL_SIDE_HOME, 1, STATUS_ICON_INITIATIVE);
  InDuelCharacterCard* swift = duel->getField()->getCharacterCard(DUEL_SIDE_HOME, 1);
  InDuelCharacterCard* barred = duel->getField()->getCharacterCard(DUEL_SIDE_HOME, 2);
  float swiftAt = -1;
  float barredAt = -1;
  std::vector<Mark> marks;
  const int before = probe.count;
  const size_t logged = duel->getLogLines().size();
  EXPECT_TRUE(EventManager::getInstance()->queueEvent(add));
  for (int frame = 0; frame * kDt <= 6.0f && probe.count == before; ++frame) {
    step(1, kDt);
    // By the end of the handler's frame both lines must be in the log, long before the second
    // group's icon is on its card. The log does not wait for the presentation.
    if (frame == 0) {
      EXPECT_EQ(duel->getLogLines().size(), logged + 2) << "the lines are written at once";
    }
    const float t = frame * kDt;
    for (const std::string& cue : takeSounds()) marks.push_back({t, "se " + cue});
    if (swiftAt < 0 && !swift->getStatusIconList().empty()) swiftAt = t;
    if (barredAt < 0 && !barred->getStatusIconList().empty()) barredAt = t;
    if (probe.count > before) marks.push_back({t - kDt, "next"});
  }
  // Ascending icon order: first strike (10) before the attack ban (200).
  EXPECT_AT(marks, "se se_206", c.first[0]);
  EXPECT_NEAR(swiftAt, c.first[1], kTolerance);
  EXPECT_AT(marks, "se se_207", c.second[0]);
  EXPECT_NEAR(barredAt, c.second[1], kTolerance);
  EXPECT_AT(marks, "next", c.nextAt);
  // Both lines at once, group by group.
  EXPECT_EQ(linesFrom(duel, logged),
            (std::vector<std::string>{"<color=(70,201,250)>H1 Hero<color=default>は先制攻撃を獲得した",
                                      "<color=(70,201,250)>H2 Hero<color=default>は攻撃ができなくなった。"}));
}

// The second group starts its own start delay after the first icon: 1.5 + 0.5 = 2.0 at speed 1 and
// 0.75 + 0.25 = 1.0 at speed 2. At speed 1 it then takes 2.0 s to show its icon, against 1.0 s for
// the first group, so the two lengths must not be assumed equal.
INSTANTIATE_TEST_SUITE_P(Cases, DuelStatusIconTest,
                         ::testing::Values(SpeedCase{"Normal", 1.0f, {0.5f, 1.5f}, {2.0f, 4.0f}, 4.0f},
                                           SpeedCase{"Fast", 2.0f, {0.25f, 0.75f}, {1.0f, 1.5f}, 1.5f}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

// ---- board changes

struct SummonCase {
  const char* name;
  float speed;
  float effectAt;
  float nextAt;
};

class DuelSummonTest : public DuelSceneTest, public ::testing::WithParamInterface<SummonCase> {};

// Summons a card into the free home slot 5. With the letters of the test's name, the figures give
// X = 0.5 and Y = 0.75 at speed 1, so 0.5 + 0.75 + 1.0 = 2.25. At speed 2 they give X = 0.25 and Y
// = 0.5, so 0.25 + 0.5 + 0.5 = 1.25.
TEST_P(DuelSummonTest, CardsComeAtXAndTheNextActionAfterXPlusYPlus2X) {
  const SummonCase& c = GetParam();
  DuelScene* duel = startDuel();
  config()->setDuelSpeed(c.speed);
  auto* summon = new SummonEvent(DUEL_SIDE_HOME, 0);
  summon->addSummonCard(card(DUEL_SIDE_HOME, 5, 70, "Guest"));
  const auto marks = play(duel, summon);
  EXPECT_AT(marks, "se se_304", c.effectAt);
  EXPECT_AT(marks, "next", c.nextAt);
  ASSERT_NE(duel->getField()->getCharacterCard(DUEL_SIDE_HOME, 5), nullptr);
  // The record's card and character names.
  EXPECT_EQ(duel->getLogLines().back(), "<color=(70,201,250)>Guest Hero<color=default>が出現した");
}

INSTANTIATE_TEST_SUITE_P(Cases, DuelSummonTest,
                         ::testing::Values(SummonCase{"Normal", 1.0f, 0.5f, 2.25f}, SummonCase{"Fast", 2.0f, 0.25f, 1.25f}),
                         [](const ::testing::TestParamInfo<SummonCase>& info) { return std::string(info.param.name); });

TEST_F(DuelSceneTest, AVarkeCardExitsWithOneStandardFlashAndItsNodeGoesAfterHalfASecondAtBothSpeeds) {
  DuelScene* duel = startDuel();
  for (float speed : {1.0f, 2.0f}) {
    config()->setDuelSpeed(speed);
    // The exit takes the Varke card off the field for good, so the second pass uses the other
    // side, where one is still lying.
    const DuelSide side = speed == 1.0f ? DUEL_SIDE_HOME : DUEL_SIDE_AWAY;
    InDuelVarkeCard* varke = duel->getField()->getVarkeCard(side);
    ASSERT_NE(varke, nullptr);
    // The node is fetched before the exit, because afterwards the field no longer returns the
    // card. Its parent then shows when it leaves the display: the field forgets the card at once,
    // the node goes later.
    engine::Node* node = varke->getDisplayObject();
    auto* exit = new ExitCardEvent();
    exit->addExitCard({side, DUEL_VARKE_INDEX}, static_cast<ExitCardEvent::ExitEffectType>(1));
    EXPECT_TRUE(EventManager::getInstance()->queueEvent(exit));
    step(1, kDt);
    EXPECT_EQ(duel->getField()->getVarkeCard(side), nullptr);
    // Right after the handler's frame the newest effect is at the back of the list. It must be a
    // single flash of the exit type.
    const EffectCard* flash = dynamic_cast<const EffectCard*>(duel->getEffects().back().get());
    ASSERT_NE(flash, nullptr);
    ASSERT_EQ(flash->getCardEffectParamList().size(), 1u);
    EXPECT_EQ(flash->getCardEffectParamList()[0].kind, 2);
    EXPECT_EQ(flash->getCardEffectParamList()[0].type, CARD_EFFECT_EXIT);
    EXPECT_EQ(takeSounds(), Sounds{"se_306"});
    step(30, kDt);  // 0.484 s after the handler
    EXPECT_NE(node->getParent(), nullptr);
    // The two steps enclose the half second. After 31 frames (31/64 = 0.484 s) the node is still
    // attached, after 33 frames (0.516 s) it is not, and this holds at both duel speeds.
    step(2, kDt);
    EXPECT_EQ(node->getParent(), nullptr);
    // Lets the rest of the exit play out before the next pass. These frames must be silent, since
    // the second pass expects se_306 as the only sound.
    step(40, kDt);
  }
}

TEST_F(DuelSceneTest, SkillPointsThatDoNotRiseWriteNoLineAndShowNoTextButStillMoveAndWait) {
  DuelScene* duel = startDuel();
  for (float speed : {1.0f, 2.0f}) {
    config()->setDuelSpeed(speed);
    auto* sp = new ChangeSkillPointOnSkillEvent();
    sp->setSp(DUEL_SIDE_HOME, 4, 4);
    sp->setSp(DUEL_SIDE_AWAY, 6, 1);
    const size_t lines = duel->getLogLines().size();
    const auto marks = play(duel, sp);
    EXPECT_EQ(duel->getLogLines().size(), lines);
    for (IScreenElement* element : duel->getScreenElements()) EXPECT_EQ(dynamic_cast<SkillText*>(element), nullptr);
    EXPECT_EQ(duel->getGauge()->getSp(DUEL_SIDE_AWAY), 1);
    EXPECT_AT(marks, "next", speed == 2.0f ? 0.5f : 1.0f);
  }
}

// Both changes of state let the duel go on in the frame that handles them. The log grows by one
// line on opening and stays at that size on closing, so the second check compares with the same
// count.
TEST_F(DuelSceneTest, OpeningTheVarkeCardWritesOneLineClosingItNone) {
  DuelScene* duel = startDuel();
  const size_t lines = duel->getLogLines().size();
  auto marks = play(duel, new ChangeVarkeStateEvent(DUEL_SIDE_AWAY, true));
  EXPECT_AT(marks, "next", 0.0f);
  EXPECT_EQ(duel->getLogLines().size(), lines + 1);
  EXPECT_TRUE(duel->getField()->getVarkeCard(DUEL_SIDE_AWAY)->isOpen());
  marks = play(duel, new ChangeVarkeStateEvent(DUEL_SIDE_AWAY, false));
  EXPECT_EQ(duel->getLogLines().size(), lines + 1);
  EXPECT_FALSE(duel->getField()->getVarkeCard(DUEL_SIDE_AWAY)->isOpen());
}

// ---- what the scene mends

TEST_F(DuelSceneTest, AMoveEventWithoutMovesGoesOnAtOnce) {
  // An event with nothing to move must still ask for the next action, or the duel would stop
  // there. No movement also means no waiting time, so the request comes at 0 and not after the 0.5
  // s of a real move.
  DuelScene* duel = startDuel();
  auto marks = play(duel, new MoveCardEvent());
  EXPECT_AT(marks, "next", 0.0f);
  // A move from an empty slot moves nothing either.
  auto* empty = new MoveCardEvent();
  // startDuel fills slots 0 to 3, so home 7 holds no card. A move from it has to be passed over
  // like an event without moves.
  empty->addMove({DUEL_SIDE_HOME, 7}, {DUEL_SIDE_HOME, 4});
  marks = play(duel, empty);
  EXPECT_AT(marks, "next", 0.0f);
}

TEST_F(DuelSceneTest, NamesFromTheServerCarryNoMarkUpAndNoPlaceholders) {
  DuelScene* duel = startDuel();
  // The name carries three things that could upset a log line: a colour tag, a line break and a
  // placeholder. The line must show them as plain text: the opening bracket becomes its full-width
  // form, the line break a space, and %damage% stays as it is even though the attack deals 40.
  std::vector<FieldInfo> field = {card(DUEL_SIDE_HOME, 0, 100, "<color=(1,2,3)>Evil\n%damage%"),
                                  card(DUEL_SIDE_AWAY, 0, 100, "Foe")};
  std::vector<LinkPosition*> links;
  duel->refleshField(4, 0, 0, field, links);
  step(2, kDt);
  auto* attack = new AttackEvent(DUEL_SIDE_HOME, 0);
  attack->addDamageInfo(DUEL_SIDE_AWAY, 0, DUEL_SIDE_AWAY, 0, 40, false, 60);
  play(duel, attack);
  const auto& lines = duel->getLogLines();
  // The attack writes two lines, its own and the damage. This check has to be fatal, because the
  // next line counts back two from the end.
  ASSERT_GE(lines.size(), 2u);
  const std::string& attackLine = lines[lines.size() - 2];
  // The literal is split after the three bytes of the full-width bracket. A hexadecimal escape
  // takes in all the hex digits that follow, so the c of "color" would otherwise be read as part
  // of the last byte.
  EXPECT_EQ(attackLine, "<color=(70,201,250)>\xEF\xBC\x9C" "color=(1,2,3)>Evil %damage% Hero<color=default>の攻撃");
  EXPECT_EQ(lines.back(), "<color=(252,128,18)>Foe Hero<color=default>に40ダメージ");
}

TEST_F(DuelSceneTest, EveryTurnShowsOnlyItsOwnLinks) {
  DuelScene* duel = startDuel();
  std::vector<FieldInfo> field = {card(DUEL_SIDE_HOME, 0), card(DUEL_SIDE_HOME, 1)};
  // The list holds a null entry on purpose. It must be skipped, which leaves one link on the
  // layer.
  std::vector<LinkPosition*> links = {new LinkPosition(DUEL_SIDE_HOME, 0, 1), nullptr};
  duel->refleshField(4, 0, 0, field, links);
  EXPECT_EQ(duel->getLinkLayer()->getLinkCount(), 1u);
  // The following turn brings a different link. The count staying at one shows that the old link
  // went, and looking up the new one shows that it was not the old link that stayed.
  std::vector<LinkPosition*> next = {new LinkPosition(DUEL_SIDE_AWAY, 3, 4)};
  duel->refleshField(5, 0, 0, field, next);
  EXPECT_EQ(duel->getLinkLayer()->getLinkCount(), 1u);
  EXPECT_NE(duel->getLinkLayer()->getLinkSprite(LinkPosition(DUEL_SIDE_AWAY, 3, 4)), nullptr);
  step(4, kDt);
}

// Surrenders from inside the open menu, which has paused the presentation. The finish flow has to
// reach the result window although the duel's processes stay paused, and closing the menu must not
// resume them, as it would in a running duel.
TEST_F(DuelSceneTest, AfterASurrenderThePresentationStaysPausedAndTheFinishFlowReachesTheResult) {
  DuelScene* duel = startDuel();
  duel->openMenu();
  step(30, kDt);
  ASSERT_TRUE(duel->isMenuOpen());
  EXPECT_TRUE(duel->getProcessManager()->isPaused());
  duel->surrender();
  EXPECT_EQ(duel->getState(), DuelScene::STATE_FINISHED);
  ASSERT_TRUE(runUntil([duel] {
    for (IScreenElement* element : duel->getScreenElements()) {
      if (dynamic_cast<DuelResultWindow*>(element)) return true;
    }
    return false;
  }));
  // The finish telop ends at the telop animation's next loop end, which may come before the menu's close
  // animation has played out: the menu goes when that ends, and the presentation stays paused.
  ASSERT_TRUE(runUntil([duel] { return !duel->getMenuWindow()->isVisible(); }));
  EXPECT_TRUE(duel->getProcessManager()->isPaused());
  EXPECT_EQ(duel->getState(), DuelScene::STATE_FINISHED);
  // Both requests must have gone out: the surrender itself and the one for the result. Only their
  // presence is checked, not their number or order.
  const Paths paths = requestPaths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), "battle/surrender"), paths.end());
  EXPECT_NE(std::find(paths.begin(), paths.end(), "matching/result"), paths.end());
}

// Menu and log exclude each other in both directions: whichever is open makes a request to open
// the other do nothing. The waits between the two halves let the close finish, which takes about a
// quarter of a second, so that the log starts from a resumed duel.
TEST_F(DuelSceneTest, OpeningTheLogWhileTheMenuIsOpenDoesNothing) {
  DuelScene* duel = startDuel();
  duel->openMenu();
  duel->openLog();
  EXPECT_TRUE(duel->isMenuOpen());
  EXPECT_FALSE(duel->isLogOpen());
  EXPECT_FALSE(duel->getLogWindow()->isVisible());
  step(30, kDt);
  duel->closeMenu();
  step(30, kDt);
  EXPECT_FALSE(duel->getProcessManager()->isPaused());
  duel->openLog();
  duel->openMenu();
  EXPECT_TRUE(duel->isLogOpen());
  EXPECT_FALSE(duel->isMenuOpen());
  step(30, kDt);
  duel->closeLog();
  step(30, kDt);
}

// ---- the time lines of the other handlers

struct TimelineCase {
  const char* name;
  float speed;
  // Makes the event, after preparing the field for it.
  std::function<IEventData*(DuelScene*)> make;
  // The slots whose values play follows. It may stay empty when no card value is expected, as for
  // swaps, moves and links.
  std::vector<DuelSlot> watched;
  // Labels with their expected times. Marks that are not listed here are ignored, so the faster
  // cases can check just a few.
  std::vector<std::pair<std::string, float>> at;
  // Labels that must not occur before the next action.
  std::vector<std::string> never;
  // The complete log output of the event. The comparison is exact, so an empty list demands that
  // no line is written.
  std::vector<std::string> lines;
};

class DuelTimelineTest : public DuelSceneTest, public ::testing::WithParamInterface<TimelineCase> {
 protected:
  // Adds two skills to the client database for the cases that gain or lose one: 12500, shown as
  // Column, and 910, shown as Echo. If the database cannot be opened, the fatal check ends the
  // set-up and GoogleTest skips the test body.
  void SetUp() override {
    DuelSceneTest::SetUp();
    const std::string d = "2016-03-05 09:07:03";
    ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
    ASSERT_TRUE(db->openDB());
    EXPECT_TRUE(db->insertMstSkill({"12500", "1", "0", "Column", d, d}));
    EXPECT_TRUE(db->insertMstSkill({"910", "1", "0", "Echo", d, d}));
    db->closeDB();
  }
};

// Runs one table entry: prepare the field and build the event, play it, then compare the times,
// the absences and the log lines.
TEST_P(DuelTimelineTest, TimeLine) {
  const TimelineCase& c = GetParam();
  DuelScene* duel = startDuel();
  config()->setDuelSpeed(c.speed);
  // make may change cards directly, for instance lower hit points before a heal. It has to run
  // before play reads the starting values, otherwise the preparation itself would show up as a
  // mark.
  IEventData* event = c.make(duel);
  const size_t logged = duel->getLogLines().size();
  const auto marks = play(duel, event, 8.0f, c.watched);
  for (const auto& [what, time] : c.at) EXPECT_AT(marks, what, time);
  for (const std::string& what : c.never) EXPECT_LT(timeOf(marks, what), 0.0f) << what << "\n" << dump(marks);
  EXPECT_EQ(linesFrom(duel, logged), c.lines);
}

namespace {

constexpr DuelSide H = DUEL_SIDE_HOME;
constexpr DuelSide A = DUEL_SIDE_AWAY;

// Short way to a character card in a slot; the result is null when the slot is empty.
InDuelCharacterCard* at(DuelScene* duel, DuelSide side, int index) {
  return duel->getField()->getCharacterCard(side, index);
}

// The card is first lowered to 70, so that healing 30 to 100 is a visible change. The table uses
// effect type 0 for the normal effect and 2 for a heal that plays neither effect nor cue.
IEventData* heal(DuelScene* duel, int effectType) {
  at(duel, H, 1)->setCurrentHp(70);
  auto* event = new HealEvent(H, 0);
  event->addHealInfo(H, 1, 30, 100);
  event->setEffectType(static_cast<HealEvent::EffectType>(effectType));
  return event;
}

// Takes the same effect types as heal. With type 2 the attack value still changes at once and the
// wait stays 1.5 s; only the effect and its cue are left out.
IEventData* attackUp(DuelScene*, int effectType) {
  auto* event = new AttackUpEvent(H, 0);
  event->addAttackUpInfo(H, 1, 20, 70);
  event->setEffectType(static_cast<AttackUpEvent::EffectType>(effectType));
  return event;
}

IEventData* attackDown(DuelScene*) {
  auto* event = new AttackDownEvent(H, 0);
  event->addAttackDownInfo(A, 2, 10, 40);
  return event;
}

// Sets the card to 0 hit points first. The revived value of 50 then shows as a change, and it must
// come at time 0, before the flash.
IEventData* resurrect(DuelScene* duel) {
  at(duel, H, 2)->setCurrentHp(0);
  auto* event = new ResurrectEvent(H, 0);
  event->addResurrectTarget(H, 2, 50);
  return event;
}

// Changes the link value from the 8 set by card() to 3, which the log shows as the arrows ↓←. The
// extra link between home 1 and 2 gives the layer a new mark to show together with the new value.
IEventData* changeLink(DuelScene*) {
  auto* event = new ChangeLinkIconEvent(H, 0);
  event->addChangeLinkIconInfo(H, 1, 3);
  event->addAdditionalLink(new LinkPosition(H, 1, 2));
  return event;
}

IEventData* changeRange(DuelScene*) {
  auto* event = new ChangeRangeEvent(H, 0);
  event->addChangeRangeInfo(A, 1, ATTACK_RANGE_3);
  return event;
}

// Gives a skill and a status icon in the same event. The expected log holds just the line for the
// skill; the icon comes without one, unlike in AddStatusIconEvent, and appears when the skill
// does.
IEventData* addSkill(DuelScene*, int skillId) {
  auto* event = new AddSkillEvent(H, 0);
  event->addSkillInfo(H, 1, skillId);
  event->addStatusIconInfo(H, 1, STATUS_ICON_INITIATIVE);
  return event;
}

// The column skill is put on the card directly before the event takes it away. That gives the card
// an attack area icon to lose, which is what makes the mark "area icons 0" possible.
IEventData* removeSkill(DuelScene* duel) {
  at(duel, H, 1)->addSkill(ClientDatabaseManager::getInstance()->getSkillWithOpenDB(12500));
  auto* event = new RemoveSkillEvent(H, 0);
  event->addSkillInfo(H, 1, 12500);
  return event;
}

IEventData* swap(DuelScene*) {
  auto* event = new SwapCardOnSkillEvent(H, 0);
  event->registTarget(H, 1, H, 2);
  return event;
}

IEventData* shapeshift(DuelScene*) {
  auto* event = new ShapeshiftEvent(H, 0);
  event->addShapeshiftCard(card(H, 1, 80, "New"));
  return event;
}

IEventData* move(DuelScene*) {
  auto* event = new MoveCardEvent();
  event->addMove({H, 1}, {H, 5});
  return event;
}

IEventData* addLink(DuelScene*) {
  auto* event = new AddLinkEvent();
  event->addLinkPosition(new LinkPosition(A, 2, 3));
  return event;
}

// The target is away 1 in all cases, with 30 damage leaving 70. A receiver of 0 turns it into a
// substitution, where away 0 takes the blow. The position is -1 for the single and all areas and 2
// in the row case.
IEventData* skillDamage(AttackArea area, int position, int receiver) {
  auto* event = new SkillDamageEvent(H, 0);
  event->setEffect(area, 0, A, position);
  event->addDamageInfo(A, 1, A, receiver, 30, 70);
  return event;
}

const char* const kHealLine = "<color=(70,201,250)>H1 Hero<color=default>のHPが30回復";
const char* const kUpLine = "<color=(70,201,250)>H1 Hero<color=default>の攻撃力が20上昇";
const char* const kDownLine = "<color=(252,128,18)>A2 Hero<color=default>の攻撃力が10減少";
const char* const kResurrectLine = "<color=(70,201,250)>H2 Hero<color=default>は復活した";
const char* const kLinkLine = "<color=(70,201,250)>H1 Hero<color=default>のリンクは↓←になった";
const char* const kRangeLine = "<color=(252,128,18)>A1 Hero<color=default>のレンジは3になった";
const char* const kAddColumnLine = "<color=(70,201,250)>H1 Hero<color=default>はColumnを獲得した";
const char* const kRemoveColumnLine = "<color=(70,201,250)>H1 Hero<color=default>はColumnを失った";
const char* const kSwapLine =
    "<color=(70,201,250)>H1 Hero<color=default>と<color=(70,201,250)>H2 Hero<color=default>の位置が入れ替わった";
const char* const kShapeshiftLine =
    "<color=(70,201,250)>H1 Hero<color=default>は<color=(70,201,250)>New Hero<color=default>にライドした";
const char* const kDamageLine = "<color=(252,128,18)>A1 Hero<color=default>に30ダメージ";

}  // namespace

// The letters in the table stand for S = 0.5 and W = 1.0 at speed 1, and 0.25 and 0.5 at speed 2.
// LinkFast: flash at 0.25, new link at 0.25 + 0.5 = 0.75, next action at 1.25. The 0.75 s step of
// a heal is not scaled: HealFast sets the hit points at 0.25 + 0.75 = 1.0, and the next action
// falls on the same moment. Moves and added links start at 0, without the delay S.
INSTANTIATE_TEST_SUITE_P(
    Cases, DuelTimelineTest,
    ::testing::Values(
        // Heal: S, then a 0.75 s step that sets the hit points, then E - 0.75.
        TimelineCase{"HealNormal",
                     1.0f,
                     [](DuelScene* d) { return heal(d, 0); },
                     {{H, 1}},
                     {{"text HP回復 1.75", 0},
                      {"EffectChange", 0.5f},
                      {"change type 0", 0.5f},
                      {"se se_205", 0.5f},
                      {"hp 100", 1.25f},
                      {"next", 1.75f}},
                     {},
                     {kHealLine}},
        TimelineCase{"HealFast",
                     2.0f,
                     [](DuelScene* d) { return heal(d, 0); },
                     {{H, 1}},
                     {{"text HP回復 1.00", 0}, {"se se_205", 0.25f}, {"hp 100", 1.0f}, {"next", 1.0f}},
                     {},
                     {kHealLine}},
        TimelineCase{"HealWithoutEffect",
                     1.0f,
                     [](DuelScene* d) { return heal(d, 2); },
                     {{H, 1}},
                     {{"text HP回復 0.50", 0}, {"hp 100", 1.25f}, {"next", 1.25f}},
                     {"EffectChange", "se se_205"},
                     {kHealLine}},
        TimelineCase{"AttackUpNormal",
                     1.0f,
                     [](DuelScene* d) { return attackUp(d, 0); },
                     {{H, 1}},
                     {{"attack 70", 0},
                      {"text 攻撃力上昇 1.50", 0},
                      {"change type 1", 0.5f},
                      {"se se_206", 0.5f},
                      {"next", 1.5f}},
                     {},
                     {kUpLine}},
        TimelineCase{"AttackUpFast",
                     2.0f,
                     [](DuelScene* d) { return attackUp(d, 0); },
                     {{H, 1}},
                     {{"text 攻撃力上昇 0.75", 0}, {"se se_206", 0.25f}, {"next", 0.75f}},
                     {},
                     {kUpLine}},
        TimelineCase{"AttackUpWithoutEffect",
                     1.0f,
                     [](DuelScene* d) { return attackUp(d, 2); },
                     {{H, 1}},
                     {{"attack 70", 0}, {"next", 1.5f}},
                     {"EffectChange", "se se_206"},
                     {kUpLine}},
        TimelineCase{"AttackDownNormal",
                     1.0f,
                     attackDown,
                     {{A, 2}},
                     {{"attack 40", 0},
                      {"text 攻撃力減少 1.50", 0},
                      {"change type 2", 0.5f},
                      {"se se_207", 0.5f},
                      {"next", 1.5f}},
                     {},
                     {kDownLine}},
        TimelineCase{"AttackDownFast",
                     2.0f,
                     attackDown,
                     {{A, 2}},
                     {{"text 攻撃力減少 0.75", 0}, {"se se_207", 0.25f}, {"next", 0.75f}},
                     {},
                     {kDownLine}},
        TimelineCase{"ResurrectNormal",
                     1.0f,
                     resurrect,
                     {{H, 2}},
                     {{"hp 50", 0}, {"text 復活 2.00", 0}, {"card type 2", 0.5f}, {"se se_305", 0.5f}, {"next", 2.0f}},
                     {},
                     {kResurrectLine}},
        TimelineCase{"ResurrectFast",
                     2.0f,
                     resurrect,
                     {{H, 2}},
                     {{"text 復活 1.00", 0}, {"se se_305", 0.25f}, {"next", 1.0f}},
                     {},
                     {kResurrectLine}},
        // Links: the flash at S, the new value and the link marks at S + W, the next action at S + 2W.
        TimelineCase{"LinkNormal",
                     1.0f,
                     changeLink,
                     {{H, 1}},
                     {{"card type 0", 0.5f},
                      {"se se_206", 0.5f},
                      {"text リンク変化 1.00", 0.5f},
                      {"link 3", 1.5f},
                      {"EffectLink", 1.5f},
                      {"se se_309", 1.5f},
                      {"next", 2.5f}},
                     {},
                     {kLinkLine}},
        TimelineCase{"LinkFast",
                     2.0f,
                     changeLink,
                     {{H, 1}},
                     {{"se se_206", 0.25f},
                      {"text リンク変化 0.50", 0.25f},
                      {"link 3", 0.75f},
                      {"se se_309", 0.75f},
                      {"next", 1.25f}},
                     {},
                     {kLinkLine}},
        // Range: the next action waits S + W from the start, alongside the change.
        TimelineCase{"RangeNormal",
                     1.0f,
                     changeRange,
                     {{A, 1}},
                     {{"text レンジ変化 1.50", 0},
                      {"change type 6", 0.5f},
                      {"se se_206", 0.5f},
                      {"range 3", 1.5f},
                      {"next", 1.5f}},
                     {},
                     {kRangeLine}},
        TimelineCase{"RangeFast",
                     2.0f,
                     changeRange,
                     {{A, 1}},
                     {{"text レンジ変化 0.75", 0}, {"se se_206", 0.25f}, {"range 3", 0.75f}, {"next", 0.75f}},
                     {},
                     {kRangeLine}},
        // Skills: the column skill gets its enchant, any other the ability flash; the icon map at the end.
        TimelineCase{"ColumnSkillGainedNormal",
                     1.0f,
                     [](DuelScene* d) { return addSkill(d, 12500); },
                     {{H, 1}},
                     {{"enchant type 1", 0.5f},
                      {"se se_206", 0.5f},
                      {"text スキル獲得 1.00", 0.5f},
                      {"area icons 1", 1.5f},
                      {"icons 1", 1.5f},
                      {"next", 1.5f}},
                     {},
                     {kAddColumnLine}},
        TimelineCase{"ColumnSkillGainedFast",
                     2.0f,
                     [](DuelScene* d) { return addSkill(d, 12500); },
                     {{H, 1}},
                     {{"se se_206", 0.25f},
                      {"text スキル獲得 0.50", 0.25f},
                      {"area icons 1", 0.75f},
                      {"icons 1", 0.75f},
                      {"next", 0.75f}},
                     {},
                     {kAddColumnLine}},
        TimelineCase{"OtherSkillGainedNormal",
                     1.0f,
                     [](DuelScene* d) { return addSkill(d, 910); },
                     {{H, 1}},
                     {{"change type 7", 0.5f}, {"se se_206", 0.5f}, {"icons 1", 1.5f}, {"next", 1.5f}},
                     {"enchant type 1", "area icons 1"},
                     {"<color=(70,201,250)>H1 Hero<color=default>はEchoを獲得した"}},
        TimelineCase{"SkillLostNormal",
                     1.0f,
                     removeSkill,
                     {{H, 1}},
                     {{"change type 8", 0.5f},
                      {"se se_207", 0.5f},
                      {"text スキル喪失 1.00", 0.5f},
                      {"area icons 0", 1.5f},
                      {"next", 1.5f}},
                     {},
                     {kRemoveColumnLine}},
        TimelineCase{"SkillLostFast",
                     2.0f,
                     removeSkill,
                     {{H, 1}},
                     {{"se se_207", 0.25f}, {"text スキル喪失 0.50", 0.25f}, {"area icons 0", 0.75f}, {"next", 0.75f}},
                     {},
                     {kRemoveColumnLine}},
        // A swap without new links still plays the link cue at S + W.
        TimelineCase{"SwapNormal",
                     1.0f,
                     swap,
                     {},
                     {{"text 位置入れ替え 2.50", 0}, {"EffectLink", 1.5f}, {"se se_309", 1.5f}, {"next", 2.5f}},
                     {},
                     {kSwapLine}},
        TimelineCase{"SwapFast",
                     2.0f,
                     swap,
                     {},
                     {{"text 位置入れ替え 1.25", 0}, {"se se_309", 0.75f}, {"next", 1.25f}},
                     {},
                     {kSwapLine}},
        TimelineCase{"ShapeshiftNormal",
                     1.0f,
                     shapeshift,
                     {},
                     {{"text ライド 1.75", 0},
                      {"card type 10", 0.5f},
                      {"se se_304", 0.5f},
                      {"EffectLink", 1.75f},
                      {"se se_309", 1.75f},
                      {"next", 2.75f}},
                     {},
                     {kShapeshiftLine}},
        TimelineCase{"ShapeshiftFast",
                     2.0f,
                     shapeshift,
                     {},
                     {{"text ライド 1.00", 0}, {"se se_304", 0.25f}, {"se se_309", 1.0f}, {"next", 1.5f}},
                     {},
                     {kShapeshiftLine}},
        TimelineCase{"MoveNormal", 1.0f, move, {}, {{"se se_301", 0}, {"next", 0.5f}}, {}, {}},
        TimelineCase{"MoveFast", 2.0f, move, {}, {{"se se_301", 0}, {"next", 0.25f}}, {}, {}},
        TimelineCase{
            "LinksAppearNormal", 1.0f, addLink, {}, {{"EffectLink", 0}, {"se se_309", 0}, {"next", 1.0f}}, {}, {}},
        TimelineCase{
            "LinksAppearFast", 2.0f, addLink, {}, {{"EffectLink", 0}, {"se se_309", 0}, {"next", 0.5f}}, {}, {}},
        // Skill damage: area at S, damage and hit points at S + A + Sub, the next action W later.
        TimelineCase{"SkillDamageSingleNormal",
                     1.0f,
                     [](DuelScene*) { return skillDamage(ATTACK_AREA_SINGLE, -1, 1); },
                     {{A, 1}},
                     {{"text ダメージ 2.00", 0},
                      {"card type 11", 0.5f},
                      {"se se_101b", 0.5f},
                      {"EffectDamage", 1.0f},
                      {"se se_106c", 1.0f},
                      {"hp 70", 1.0f},
                      {"next", 2.0f}},
                     {"se se_106"},
                     {kDamageLine}},
        TimelineCase{
            "SkillDamageSubstituteNormal",
            1.0f,
            [](DuelScene*) { return skillDamage(ATTACK_AREA_SINGLE, -1, 0); },
            {{A, 0}},
            {{"text ダメージ 2.00", 0},
             {"se se_101b", 0.5f},
             {"card type 12", 1.0f},
             {"se se_106", 1.0f},
             {"EffectDamage", 2.0f},
             {"se se_106c", 2.0f},
             {"hp 70", 2.0f},
             {"next", 3.0f}},
            {},
            {"<color=(252,128,18)>A0 Hero<color=default>は<color=(252,128,18)>A1 Hero<color=default>を守った。",
             "<color=(252,128,18)>A0 Hero<color=default>に30ダメージ"}},
        TimelineCase{"SkillDamageRowFast",
                     2.0f,
                     [](DuelScene*) { return skillDamage(ATTACK_AREA_ROW, 2, 1); },
                     {{A, 1}},
                     {{"text ダメージ 1.25", 0},
                      {"EffectAttackLine", 0.25f},
                      {"se se_101b", 0.25f},
                      {"EffectDamage", 0.75f},
                      {"hp 70", 0.75f},
                      {"next", 1.25f}},
                     {},
                     {kDamageLine}},
        TimelineCase{"SkillDamageAllNormal",
                     1.0f,
                     [](DuelScene*) { return skillDamage(ATTACK_AREA_ALL, -1, 1); },
                     {{A, 1}},
                     {{"EffectAttackAll", 0.5f}, {"EffectDamage", 1.75f}, {"hp 70", 1.75f}, {"next", 2.75f}},
                     {},
                     {kDamageLine}}),
    [](const ::testing::TestParamInfo<TimelineCase>& info) { return std::string(info.param.name); });

// Plays the start of turns 1 and 2 on the same scene. Both write the turn line, but the jingle
// belongs to turn 1. The length of the cut-in is left open; what counts is that the next action
// follows within play's 8 s.
TEST_F(DuelSceneTest, TheTurnStartsWithItsLineTheJingleOnlyOnTheFirstAndGoesOnAfterItsCutIn) {
  DuelScene* duel = startDuel();
  for (int turn : {1, 2}) {
    const size_t logged = duel->getLogLines().size();
    const auto marks = play(duel, new StartTurnEvent(turn));
    EXPECT_EQ(linesFrom(duel, logged), std::vector<std::string>{"【ターン" + std::to_string(turn) + "】"});
    if (turn == 1) {
      EXPECT_AT(marks, "se tarvo_jingle_start", 0.0f);
    } else {
      EXPECT_LT(timeOf(marks, "se tarvo_jingle_start"), 0.0f) << dump(marks);
    }
    EXPECT_GE(timeOf(marks, "next"), 0.0f) << dump(marks);
  }
}

// The board and the picture are separate here. The slots have changed by the end of the move, with
// the same card object now in slot 5 and slot 1 empty, and the node has to rest exactly on the
// fixed position of the new slot.
TEST_F(DuelSceneTest, TheMovedCardTakesItsNewSlotAtOnceAndEndsAtItsPlace) {
  DuelScene* duel = startDuel();
  InDuelCharacterCard* moved = at(duel, H, 1);
  play(duel, move(duel));
  EXPECT_EQ(at(duel, H, 5), moved);
  EXPECT_EQ(at(duel, H, 1), nullptr);
  EXPECT_EQ(moved->getDisplayObject()->getPosition(), InDuelCharacterCard::getFixedPosition(H, 5));
}

// ---- turn end

namespace {

// A card whose active skill the test switches (the status comes from skills in the database).
class SkillCharacterCard : public InDuelCharacterCard {
 public:
  // The status is set after the base constructor has run, so it replaces whatever the base class
  // worked out from the record.
  SkillCharacterCard(FieldInfo record, ActiveSkillStatus status) : InDuelCharacterCard(record) {
    setActiveSkillStatus(status);
  }
};

class SkillVarkeCard : public InDuelVarkeCard {
 public:
  SkillVarkeCard(FieldInfo record, ActiveSkillStatus status) : InDuelVarkeCard(record) { setActiveSkillStatus(status); }
};

}  // namespace

// Checks the whole way from the turn end button to the request: one battle/instruct with an entry
// for each occupied home slot in slot order, the Varke card last, and nothing about the away
// cards.
TEST_F(DuelSceneTest, TurnEndSendsOneInstructionPerHomeCardAndTheVarkeCardLast) {
  DuelScene* duel = startDuel();
  ASSERT_EQ(duel->getState(), DuelScene::STATE_INPUT);
  DuelBackground* field = duel->getField();
  // Home 0 to 3 and 5 (4 is empty), the skills of 1 and of the Varke card switched on.
  field->setCard(1, new SkillCharacterCard(card(H, 1), InDuelCard::ACTIVE_SKILL_STATUS_ON));
  field->setCard(3, new SkillCharacterCard(card(H, 3), InDuelCard::ACTIVE_SKILL_STATUS_OFF));
  FieldInfo five = card(H, 5);
  field->setCard(5, new InDuelCharacterCard(five));
  field->setCard(DUEL_VARKE_INDEX, new SkillVarkeCard(card(H, DUEL_VARKE_INDEX), InDuelCard::ACTIVE_SKILL_STATUS_ON));
  // Pairs of slot and order. The orders are deliberately not ascending, so the expected list shows
  // that the entries are sorted by slot and not by order.
  const int orders[][2] = {{0, 3}, {1, 1}, {2, 5}, {3, 2}, {5, 4}};
  for (const auto& [index, order] : orders) at(duel, H, index)->setOrder(order, true);
  const size_t before = server->requests().size();
  duel->prepareAction();
  duel->prepareAction();  // a second tap before the next input does nothing
  EXPECT_EQ(duel->getState(), DuelScene::STATE_ACTION);
  EXPECT_EQ(duel->getButton(DuelScene::BUTTON_TURN_END)->getState(), InDuelButton::STATE_DISABLED);
  EXPECT_EQ(duel->getButton(DuelScene::BUTTON_REORDER)->getState(), InDuelButton::STATE_DISABLED);
  // The turn input buttons slide out over 0.5 s first.
  step(28, kDt);
  // 28 frames are 0.4375 s, so the buttons are still sliding and nothing may have been sent yet.
  EXPECT_EQ(server->requests().size(), before);
  ASSERT_TRUE(runUntil([&] { return server->requests().size() > before; }));
  // Keeps a copy of the request list, so the reference taken on the next line stays valid while
  // later steps add more requests.
  const auto requests = server->requests();
  const auto& request = requests[before];
  EXPECT_EQ(request.path, "battle/instruct");
  EXPECT_EQ(request.decoded["battle_id"].asInt(), 4100);
  std::vector<std::vector<int64_t>> sent;
  for (const Value& instruction : request.decoded["instruction"].items()) {
    EXPECT_EQ(instruction.keys(), (std::vector<std::string>{"index", "order", "use_skill"})) << instruction.dump();
    sent.push_back({instruction["index"].asInt(), instruction["order"].asInt(), instruction["use_skill"].asInt()});
  }
  // Each entry is slot, order and skill use. Slot 1 sends 1 because its skill is on; slot 3, set
  // to off, sends 0. The Varke card is sent as index 100 with order -1, the value from card(),
  // since it was given no order.
  EXPECT_EQ(sent,
            (std::vector<std::vector<int64_t>>{{0, 3, 0}, {1, 1, 1}, {2, 5, 0}, {3, 2, 0}, {5, 4, 0}, {100, -1, 1}}));
  // The next turn's log is asked for once the orders are taken.
  ASSERT_TRUE(runUntil([&] {
    const Paths paths = requestPaths();
    return std::count(paths.begin(), paths.end(), "battle/log") >= 2;
  }));
  const Paths paths = requestPaths();
  // prepareAction was called twice, so a count of one shows that the second call sent nothing.
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "battle/instruct"), 1);
}

TEST_F(DuelSceneTest, RefusedOrdersShowTheFatalWindowOnceWithoutTheServersTextThenTheTitle) {
  DuelScene* duel = startDuel();
  // The error is queued before the turn ends, so it answers the orders. The window has to show the
  // code -302 but not the words "turn mismatch".
  server->enqueue("battle/instruct", testserver::Reply::error(-302, "turn mismatch"));
  duel->prepareAction();
  ASSERT_TRUE(runUntil([this] { return openWindowOf<MessageWindowLayer>() != nullptr; }));
  MessageWindowLayer* dialog = openWindowOf<MessageWindowLayer>();
  EXPECT_EQ(dialog->getLocalZOrder(), 1210);
  EXPECT_EQ(windowText(dialog), "エラーコード:-302\n原因不明のエラーが発生しました。\nタイトル画面に戻ります。");
  step(30);
  int dialogs = 0;
  // Counts the message windows after another 30 steps, so a second one opened by the same failure
  // would be noticed.
  for (BaseWindowNode* window : openWindows()) dialogs += dynamic_cast<MessageWindowLayer*>(window) ? 1 : 0;
  EXPECT_EQ(dialogs, 1);
  ASSERT_TRUE(tapWindowButton(dialog, "OkButton"));
  ASSERT_TRUE(runUntilScene<TitleScene>());
}

// ---- turn 0: the cards are dealt, then the rare ones shine

struct DealCase {
  const char* name;
  float speed;
  // When a side's first card appears. Both sides start at this time; they do not wait for each
  // other.
  float base;
  float stepTime;
  // The time from a card becoming visible to lying at its normal size.
  float put;
  float rareWait;  // after the last card is down; -1: no rare card
};

class DuelDealTest : public DuelSceneTest, public ::testing::WithParamInterface<DealCase> {};

// Deals an uneven field and records, per card, when it appears and when it is down. At speed 1 the
// home Varke card has four cards before it and appears at 1.0 + 4 * 0.1 = 1.4, while the away card
// appears at 1.0 and is down at 1.25.
TEST_P(DuelDealTest, HomeThenAwaySlotByslotTheVarkeCardLastThenTheRareCards) {
  const DealCase& c = GetParam();
  DuelScene* duel = startDuel();
  config()->setDuelSpeed(c.speed);
  const bool rare = c.rareWait > 0;
  // Home: slots 0, 2, 4 and 8 and the Varke card; away: slot 1 only. The away card is dealt last, so the
  // rare cards shine when it is down, while home's later cards still come.
  std::vector<FieldInfo> field;
  for (int index : {0, 2, 4, 8, DUEL_VARKE_INDEX}) field.push_back(card(H, index));
  field.push_back(card(A, 1));
  if (rare) {
    field[2].rarity = 3;    // home 4: row 1, column 1
    field[3].rarity = 100;  // home 8: counts as common
    field[4].rarity = 102;  // the home Varke card: counts as 4
    field[5].rarity = 4;
  }
  // A finer frame: the fast steps are only 0.05 s apart.
  const float dt = 1.0f / 256.0f;
  // About 0.012 s. The usual tolerance of 0.047 s would nearly cover a whole 0.05 s step between
  // two cards, and a wrong order could then pass.
  const float tolerance = 3 * dt;
  std::vector<LinkPosition*> links;
  const int before = probe.count;
  // Turn 0 is what starts the deal. The resumed turn 3 in a later test shows its cards at once.
  duel->refleshField(0, 0, 0, field, links);
  // The first field's cards are built over the next two frames (home, then away), and the deal starts there.
  step(2, dt);
  struct Card {
    InDuelCard* card;
    float shown = -1;
    float down = -1;
  };
  std::vector<Card> cards;
  for (int index : {0, 2, 4, 8}) cards.push_back({at(duel, H, index)});
  cards.push_back({duel->getField()->getVarkeCard(H)});
  cards.push_back({at(duel, A, 1)});
  // All cards must exist but be hidden before the first one is dealt; otherwise the times taken
  // below would not mean anything.
  for (const Card& dealt : cards) {
    ASSERT_NE(dealt.card, nullptr);
    EXPECT_FALSE(dealt.card->getDisplayObject()->isVisible());
  }
  float rareAt = -1;
  float next = -1;
  bool shone = false;
  std::vector<std::vector<int>> params;
  const auto allDown = [&] {
    return std::all_of(cards.begin(), cards.end(), [](const Card& dealt) { return dealt.down >= 0; });
  };
  // The next action can come before home's last cards are down, so the loop goes on until it has
  // seen both, or until 8 s have passed.
  for (int frame = 1; frame * dt <= 8.0f && (next < 0 || !allDown()); ++frame) {
    step(1, dt);
    const float t = frame * dt;
    for (Card& dealt : cards) {
      engine::Node* node = dealt.card->getDisplayObject();
      if (dealt.shown < 0 && node->isVisible()) dealt.shown = t;
      // A card counts as down when its scale is exactly 1, so the animation has to end on that
      // value and not just near it.
      if (dealt.shown >= 0 && dealt.down < 0 && node->getScale() == 1.0f) dealt.down = t;
    }
    for (const std::string& cue : takeSounds()) {
      // A later se_205 would overwrite the time and fail the check below, so the cue has to play
      // just once while the deal is being recorded.
      if (cue == "se_205") rareAt = t;
    }
    // Looks at the first effect of the deal and keeps its parameters. Without rare cards there
    // must be no effect at all, which is why the flag is checked separately from the parameters.
    if (!shone && !duel->getEffects().empty()) {
      shone = true;
      if (auto* shine = dynamic_cast<const EffectCard*>(duel->getEffects().back().get())) {
        for (const CardEffectParam& p : shine->getCardEffectParamList()) {
          params.push_back({p.side, p.kind, p.row, p.column, p.type});
        }
      }
    }
    if (next < 0 && probe.count > before) next = t;
  }
  // n counts the side's cards before it: 0, 1, 2, 3 for the home slots, 4 for its Varke card, 0 away.
  const float expected[] = {0, 1, 2, 3, 4, 0};
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_NEAR(cards[i].shown, c.base + c.stepTime * expected[i], tolerance) << i;
    EXPECT_NEAR(cards[i].down - cards[i].shown, c.put, tolerance) << i;
  }
  // The card dealt last is the away card, the first of its side, so the time does not contain the
  // step: 1.0 + 0.25 = 1.25 at speed 1 and 0.5 + 0.1 = 0.6 at speed 2.
  const float lastDown = c.base + c.put;
  if (rare) {
    EXPECT_NEAR(rareAt, lastDown, tolerance);
    // Each entry is side, kind, row, column and type. Home 4 lies in row 1, column 1 and away 1 in
    // row 0, column 1. Rarity 3 gives type 18; rarity 4, and 102 on the Varke card, give type 19.
    // Home 8 with rarity 100 is absent.
    EXPECT_EQ(params, (std::vector<std::vector<int>>{{H, 1, 1, 1, 18}, {H, 2, 0, 0, 19}, {A, 1, 0, 1, 19}}));
    // This loop does not set the time back for the frame it takes to deliver the request, as play
    // does, so the tolerance is two frames wider. RareNormal expects 1.25 + 3.25 = 4.5.
    EXPECT_NEAR(next, lastDown + c.rareWait, tolerance + 2 * dt);
  } else {
    EXPECT_LT(rareAt, 0.0f);
    EXPECT_FALSE(shone);
    EXPECT_NEAR(next, lastDown, tolerance + 2 * dt);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DuelDealTest,
                         ::testing::Values(DealCase{"Normal", 1.0f, 1.0f, 0.1f, 0.25f, -1},
                                           DealCase{"Fast", 2.0f, 0.5f, 0.05f, 0.1f, -1},
                                           DealCase{"RareNormal", 1.0f, 1.0f, 0.1f, 0.25f, 3.25f},
                                           DealCase{"RareFast", 2.0f, 0.5f, 0.05f, 0.1f, 2.5f}),
                         [](const ::testing::TestParamInfo<DealCase>& info) { return std::string(info.param.name); });

// The field has a card of rarity 4, which would shine after a deal. On a resumed turn it must not:
// the cards are visible straight away, no effect or cue starts, and the next action is asked for
// exactly once within two frames.
TEST_F(DuelSceneTest, AResumedTurnDealsNothingAndPlaysAtOnce) {
  DuelScene* duel = startDuel();
  std::vector<FieldInfo> field = {card(H, 0), card(A, 0)};
  field[0].rarity = 4;
  std::vector<LinkPosition*> links;
  const int before = probe.count;
  duel->refleshField(3, 0, 0, field, links);
  EXPECT_TRUE(at(duel, H, 0)->getDisplayObject()->isVisible());
  step(2, kDt);
  EXPECT_EQ(probe.count, before + 1);
  EXPECT_TRUE(duel->getEffects().empty());
  EXPECT_TRUE(takeSounds().empty());
}

// ---- the player's input

class DuelInputTest : public DuelSceneTest, public ::testing::WithParamInterface<SpeedCase> {};

// Starts from the state in the middle of an action, with the turn buttons slid out, and then
// reports the end of that action. With nothing left to play, the scene has to return to the input:
// after 0.5 s at speed 1 and 0.25 s at speed 2.
TEST_P(DuelInputTest, TheInputOpensWhenTheFieldHasScrolledAndTheButtonsHaveSlidIn) {
  const SpeedCase& c = GetParam();
  DuelScene* duel = startDuel();
  step(40, kDt);  // the input of the fixture's field has opened
  config()->setDuelSpeed(c.speed);
  duel->setState(DuelScene::STATE_ACTION);
  duel->slideOutTurnInputButton(0.25f);
  // 20 frames are 0.31 s, enough for the slide of 0.25 s. The check that follows is fatal, because
  // sliding in proves nothing if the button never left.
  step(20, kDt);
  ASSERT_FALSE(duel->getButton(DuelScene::BUTTON_TURN_END)->getDisplayObject()->isVisible());
  EXPECT_TRUE(EventManager::getInstance()->queueEvent(new FinishActionEvent()));
  float inputAt = -1;
  for (int frame = 0; frame * kDt <= 2.0f && inputAt < 0; ++frame) {
    step(1, kDt);
    if (duel->getState() == DuelScene::STATE_INPUT) inputAt = frame * kDt;
  }
  EXPECT_NEAR(inputAt, c.nextAt, kTolerance);
  EXPECT_EQ(duel->getField()->getLayer()->getPositionY(), 0.0f);
  const std::pair<DuelScene::ButtonId, engine::Vec2> buttons[] = {{DuelScene::BUTTON_MENU, {530, 1030}},
                                                                  {DuelScene::BUTTON_LOG, {420, 1030}},
                                                                  {DuelScene::BUTTON_REORDER, {10, 6}},
                                                                  {DuelScene::BUTTON_TURN_END, {360, 6}}};
  // By the time the input opens, the four buttons have to be usable, visible and exactly at their
  // resting places; being on the way there is not enough.
  for (const auto& [id, position] : buttons) {
    InDuelButton* button = duel->getButton(id);
    ASSERT_NE(button, nullptr) << id;
    EXPECT_EQ(button->getState(), InDuelButton::STATE_NORMAL) << id;
    EXPECT_TRUE(button->getDisplayObject()->isVisible()) << id;
    EXPECT_EQ(button->getDisplayObject()->getPosition(), position) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DuelInputTest,
                         ::testing::Values(SpeedCase{"Normal", 1.0f, {}, {}, 0.5f},
                                           SpeedCase{"Fast", 2.0f, {}, {}, 0.25f}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

// Reordering clears the orders of the home cards and leaves the away card's order alone. Without
// orders the turn cannot be ended, so that button is disabled while the reorder button stays
// usable.
TEST_F(DuelSceneTest, ReorderClearsTheHomeOrdersAndScrollsBackAt3680UnitsASecond) {
  DuelScene* duel = startDuel();
  step(40, kDt);  // the input of the fixture's field has opened
  for (int index : {0, 1, 2, 3}) at(duel, H, index)->setOrder(index + 1, true);
  at(duel, A, 0)->setOrder(1, true);
  duel->getField()->getLayer()->setPositionY(-368);  // 0.1 s away
  takeSounds();
  duel->clearOrder();
  EXPECT_EQ(takeSounds(), Sounds{"se_001"});
  for (int index : {0, 1, 2, 3}) EXPECT_EQ(at(duel, H, index)->getOrder(), -1) << index;
  EXPECT_EQ(at(duel, A, 0)->getOrder(), 1);
  EXPECT_EQ(duel->getButton(DuelScene::BUTTON_TURN_END)->getState(), InDuelButton::STATE_DISABLED);
  EXPECT_EQ(duel->getButton(DuelScene::BUTTON_REORDER)->getState(), InDuelButton::STATE_NORMAL);
  // At 3680 units a second a frame covers 57.5 units. After 3 frames about 195 of the 368 are
  // still left; after 8 frames, 0.125 s, the layer must stand exactly at 0 and not beyond it.
  step(3, kDt);
  EXPECT_LT(duel->getField()->getLayer()->getPositionY(), 0.0f);
  step(5, kDt);
  EXPECT_EQ(duel->getField()->getLayer()->getPositionY(), 0.0f);
}

// Opens and closes the menu twice, first with one home card lacking an order and then with all of
// them ordered. Opening pauses the presentation and blocks the field; closing gives both back, but
// only after its quarter second.
TEST_F(DuelSceneTest, ClosingTheMenuResumesAfterAQuarterSecondWithTheTurnEndOnlyForAFullOrder) {
  DuelScene* duel = startDuel();
  step(40, kDt);  // the input of the fixture's field has opened
  for (bool full : {false, true}) {
    // Without a full order the slots 0 to 2 get the orders 1 to 3 and slot 3 gets -1. In the
    // second pass all four get 1 to 4, which is what lets the turn end button come back.
    for (int index : {0, 1, 2, 3}) at(duel, H, index)->setOrder(full || index < 3 ? index + 1 : -1, true);
    takeSounds();
    duel->openMenu();
    EXPECT_EQ(takeSounds(), (Sounds{"se_001", "se_003"}));
    EXPECT_TRUE(duel->getProcessManager()->isPaused());
    EXPECT_FALSE(duel->getField()->isInputEnabled());
    step(30, kDt);
    duel->closeMenu();
    EXPECT_EQ(takeSounds(), Sounds{"se_004b"});
    EXPECT_EQ(duel->getButton(DuelScene::BUTTON_MENU)->getState(), InDuelButton::STATE_DISABLED);
    // The quarter second equals 16 frames. Everything must still be paused after 12 of them and
    // released after 20, so the two checks lie on either side of it.
    step(12, kDt);  // 0.19 s
    EXPECT_TRUE(duel->getProcessManager()->isPaused()) << full;
    EXPECT_TRUE(duel->getMenuWindow()->isVisible()) << full;
    step(8, kDt);  // 0.31 s
    EXPECT_FALSE(duel->getProcessManager()->isPaused()) << full;
    EXPECT_FALSE(duel->getMenuWindow()->isVisible()) << full;
    EXPECT_TRUE(duel->getField()->isInputEnabled()) << full;
    EXPECT_EQ(duel->getButton(DuelScene::BUTTON_MENU)->getState(), InDuelButton::STATE_NORMAL) << full;
    EXPECT_EQ(duel->getButton(DuelScene::BUTTON_REORDER)->getState(), InDuelButton::STATE_NORMAL) << full;
    EXPECT_EQ(duel->getButton(DuelScene::BUTTON_TURN_END)->getState(),
              full ? InDuelButton::STATE_NORMAL : InDuelButton::STATE_DISABLED)
        << full;
  }
}

// A turn's field of 20,000 records, most for slots already named and some for none: laid out within
// a frame, each slot holding its last record.
TEST_F(DuelSceneTest, AFieldOfTwentyThousandRecordsIsLaidOutWithinAFrame) {
  DuelScene* duel = startDuel();
  std::vector<FieldInfo> field;
  for (int i = 0; i < 20000; ++i) {
    // Each run of eleven records covers slots 0 to 8, the Varke card and an index that names no
    // slot, and the side changes from one run to the next. The hit points are i + 1, so a card's
    // value tells which record it came from.
    const int index = i % 11 == 9 ? DUEL_VARKE_INDEX : i % 11 == 10 ? 2147483647 : i % 11;
    field.push_back(card((i / 11) % 2 ? DUEL_SIDE_AWAY : DUEL_SIDE_HOME, index, i + 1));
  }
  std::vector<LinkPosition*> links;
  // Only the layout call is timed, on a clock that does not jump back; building the records is
  // left out. The limit is 100 ms of real time.
  const auto start = std::chrono::steady_clock::now();
  duel->refleshField(3, 2, 2, field, links);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(ms, 100.0);
  DuelBackground* board = duel->getField();
  for (DuelSide side : {DUEL_SIDE_HOME, DUEL_SIDE_AWAY}) {
    for (int index = 0; index <= 8; ++index) EXPECT_TRUE(board->isCharacterCardExist(side, index));
    EXPECT_TRUE(board->isVarkeCardExist(side));
  }
  // The last home record of slot 0: i = 19998 (11 * 1818, an even eleven).
  ASSERT_NE(board->getCharacterCard(DUEL_SIDE_HOME, 0), nullptr);
  // Slot 0 has been named about 900 times for this side. The value 19998 + 1 = 19999 can come only
  // from the last of those records, so an earlier one that stayed in place would fail here.
  EXPECT_EQ(board->getCharacterCard(DUEL_SIDE_HOME, 0)->getCurrentHp(), 19999);
  step(2, kDt);
}
