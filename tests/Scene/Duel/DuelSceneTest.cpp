#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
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
#include "Duel/Element/SkillCutin.h"
#include "Duel/Element/SkillPointGauge.h"
#include "Duel/Element/SkillText.h"
#include "Duel/Event/AddStatusIconEvent.h"
#include "Duel/Event/AttackEvent.h"
#include "Duel/Event/ChangeSkillPointOnSkillEvent.h"
#include "Duel/Event/ChangeVarkeStateEvent.h"
#include "Duel/Event/CurrentHpChangeEvent.h"
#include "Duel/Event/ExitCardEvent.h"
#include "Duel/Event/FinishActionEvent.h"
#include "Duel/Event/InvokeSkillEvent.h"
#include "Duel/Event/MoveCardEvent.h"
#include "Duel/Event/SummonEvent.h"
#include "Duel/LinkMarkLayer.h"
#include "Duel/LinkPosition.h"
#include "Duel/Window/DuelResultWindow.h"
#include "Duel/Window/InDuelLogWindow.h"
#include "Duel/Window/InDuelMenuWindow.h"
#include "GameData/ConfigData.h"
#include "Scene/Duel/DuelScene.h"
#include "Scene/SceneTest.h"
#include "Script/LuaEngine.h"
#include "server/ScriptedBattle.h"

using testserver::ScriptedAction;
using testserver::ScriptedBattle;
using testserver::ScriptedCard;
using testserver::Value;

namespace {

constexpr uint32_t kBattleId = 4100;
// A frame time that adds up exactly, so a step lands on its frame.
constexpr float kDt = 1.0f / 64.0f;
// Chained steps start one frame after the step before them.
constexpr float kTolerance = 3 * kDt;

const char* const kCues[] = {"se_101b", "se_106", "se_106c", "se_107", "se_205", "se_206", "se_207",
                             "se_301",  "se_304", "se_305",  "se_306", "se_309", "se_401", "SE_qvpoint",
                             "tarvo_jingle_win", "tarvo_jingle_lose", "tarvo_jingle_start"};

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
  float time;
  std::string what;
};

class NextActionProbe {
 public:
  void onFinishAction(IEventData*) { ++count; }
  int count = 0;
};

}  // namespace

// A duel resumed at turn 3 on a field of our own: three cards a side, the player's input open.
class DuelSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    lua = engine::LuaEngine::getInstance();
    engine::ScriptEngineManager::getInstance()->setScriptEngine(lua);
    for (const char* cue : kCues) {
      const std::string path = SoundManager::getSePath(cue);
      std::filesystem::create_directories(std::filesystem::path(soundDir + path).parent_path());
      std::ofstream(soundDir + path) << "x";
      engine::AudioEngine::setFileDuration(path, 1000.0f);
    }
    battles = std::make_unique<testserver::ScriptedBattles>(*server);
    ScriptedBattle& battle = battles->add(kBattleId);
    battle.turns[3].field = {ScriptedCard(0, 0, 11), ScriptedCard(1, 0, 12)};
    battle.turns[3].links = {"H0-H1", "A0-A1"};
    config()->setDuelSpeed(1.0f);
    config()->enablePlayCutin(true);
    EventManager::getInstance()->addListener(FinishActionEvent::sk_EventType,
                                             EventListenerDelegate(&probe, &NextActionProbe::onFinishAction));
  }

  void TearDown() override {
    EventManager::getInstance()->removeListener(FinishActionEvent::sk_EventType,
                                                EventListenerDelegate(&probe, &NextActionProbe::onFinishAction));
    config()->setDuelSpeed(1.0f);
    SceneTest::TearDown();
    engine::LuaEngine::destroyInstance();
  }

  static ConfigData* config() { return GameDataManager::getInstance()->getConfigData(); }

  DuelScene* startDuel() {
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    battles->resume(kBattleId, 3);
    bool answered = false;
    struct Info {
      bool* answered;
      void on(DuelController::UserMap&) { *answered = true; }
    } info{&answered};
    DuelController::getInstance()->requestInterruptedDuelInfo(MakeDelegate(&info, &Info::on));
    EXPECT_TRUE(runUntil([&] { return answered; }));
    auto* duel = startScene<DuelScene>();
    EXPECT_TRUE(runUntil([duel] { return duel->getState() == DuelScene::STATE_INPUT; }));
    std::vector<FieldInfo> field;
    for (DuelSide side : {DUEL_SIDE_HOME, DUEL_SIDE_AWAY}) {
      for (int index : {0, 1, 2, 3}) field.push_back(card(side, index, 100));
      field.push_back(card(side, DUEL_VARKE_INDEX));
    }
    std::vector<LinkPosition*> links;
    duel->refleshField(3, 2, 2, field, links);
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
    for (const auto& effect : duel->getEffects()) seen.insert(effect.get());
    std::map<const InDuelCharacterCard*, int> hp;
    auto watchedCards = [&] {
      std::vector<InDuelCharacterCard*> cards;
      for (const DuelSlot& slot : watched) {
        if (auto* c = duel->getField()->getCharacterCard(slot.first, slot.second)) cards.push_back(c);
      }
      return cards;
    };
    for (InDuelCharacterCard* c : watchedCards()) hp[c] = c->getCurrentHp();
    const int before = probe.count;
    EXPECT_TRUE(EventManager::getInstance()->queueEvent(event));
    for (int frame = 0; frame * kDt <= limit; ++frame) {
      step(1, kDt);
      const float t = frame * kDt;
      for (const auto& effect : duel->getEffects()) {
        if (!seen.insert(effect.get()).second) continue;
        marks.push_back({t, effectKind(effect.get())});
        if (auto* change = dynamic_cast<const EffectChange*>(effect.get())) {
          for (const ChangeEffectParam& param : change->getChangeEffectParamList()) {
            marks.push_back({t, "change type " + std::to_string(param.type)});
          }
        }
      }
      for (const std::string& cue : takeSounds()) marks.push_back({t, "se " + cue});
      for (InDuelCharacterCard* c : watchedCards()) {
        if (hp[c] != c->getCurrentHp()) {
          hp[c] = c->getCurrentHp();
          marks.push_back({t, "hp " + std::to_string(hp[c])});
        }
      }
      if (probe.count > before) {
        // Asked for in the frame before: the bus delivers it one frame later.
        marks.push_back({t - kDt, "next"});
        break;
      }
    }
    return marks;
  }

  static float timeOf(const std::vector<Mark>& marks, const std::string& what) {
    for (const Mark& mark : marks) {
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
  NextActionProbe probe;
};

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
  bool substitute;
  bool critical;
  const char* areaEffect;
  float areaAt;
  float substituteAt;  // -1: none
  float damageAt;
  const char* damageCue;
  float hpAt;
  float nextAt;
};

class DuelAttackTest : public DuelSceneTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(DuelAttackTest, TimeLine) {
  const AttackCase& c = GetParam();
  DuelScene* duel = startDuel();
  config()->setDuelSpeed(c.speed);
  auto* attack = new AttackEvent(DUEL_SIDE_HOME, 0);
  if (c.area != ATTACK_AREA_SINGLE) attack->setEffectArea(c.area, DUEL_SIDE_AWAY, 1);
  // The target is away 1; with a substitute away 0 takes the blow.
  attack->addDamageInfo(DUEL_SIDE_AWAY, 1, DUEL_SIDE_AWAY, c.substitute ? 0 : 1, 40, c.critical, 60);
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
  const auto& lines = duel->getLogLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(lines[lines.size() - 1].find("40"), std::string::npos) << "the damage line comes last";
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
  float effectAt;
  float cutinAt;  // -1: none
  float nextAt;
};

class DuelInvokeTest : public DuelSceneTest, public ::testing::WithParamInterface<InvokeCase> {};

TEST_P(DuelInvokeTest, TimeLine) {
  const InvokeCase& c = GetParam();
  DuelScene* duel = startDuel();
  config()->setDuelSpeed(c.speed);
  config()->enablePlayCutin(c.cutinSetting);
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
  std::vector<int> changes;
  ChangeEffectType type;
  const char* cue;
};

class DuelHpChangeTest : public DuelSceneTest, public ::testing::WithParamInterface<HpCase> {};

TEST_P(DuelHpChangeTest, MoreRisesThanFallsRaise) {
  const HpCase& c = GetParam();
  DuelScene* duel = startDuel();
  auto* change = new CurrentHpChangeEvent(DUEL_SIDE_HOME, 0);
  for (size_t i = 0; i < c.changes.size(); ++i) {
    change->addHpChangeInfo(DUEL_SIDE_HOME, static_cast<int>(i), c.changes[i], 100 + c.changes[i]);
  }
  const auto marks = play(duel, change);
  // S, then the 0.5 s step that sets the hit points, then W - 0.5.
  EXPECT_AT(marks, std::string("se ") + c.cue, 0.5f);
  EXPECT_AT(marks, "next", 1.5f);
  const std::string type = "change type " + std::to_string(c.type);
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
  float nextAt;
};

class DuelStatusIconTest : public DuelSceneTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(DuelStatusIconTest, TwoGroupsPlayOneAfterTheOther) {
  const SpeedCase& c = GetParam();
  DuelScene* duel = startDuel();
  config()->setDuelSpeed(c.speed);
  auto* add = new AddStatusIconEvent(DUEL_SIDE_HOME, 0);
  add->addStatusIconInfo(DUEL_SIDE_HOME, 2, STATUS_ICON_NO_ATTACK);
  add->addStatusIconInfo(DUEL_SIDE_HOME, 1, STATUS_ICON_INITIATIVE);
  InDuelCharacterCard* swift = duel->getField()->getCharacterCard(DUEL_SIDE_HOME, 1);
  InDuelCharacterCard* barred = duel->getField()->getCharacterCard(DUEL_SIDE_HOME, 2);
  float swiftAt = -1;
  float barredAt = -1;
  std::vector<Mark> marks;
  const int before = probe.count;
  EXPECT_TRUE(EventManager::getInstance()->queueEvent(add));
  for (int frame = 0; frame * kDt <= 6.0f && probe.count == before; ++frame) {
    step(1, kDt);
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
  EXPECT_EQ(duel->getLogLines().size() >= 2, true);
}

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
  EXPECT_EQ(duel->getLogLines().back().find("Guest Hero") != std::string::npos, true)
      << "the record's card and character names";
}

INSTANTIATE_TEST_SUITE_P(Cases, DuelSummonTest,
                         ::testing::Values(SummonCase{"Normal", 1.0f, 0.5f, 2.25f}, SummonCase{"Fast", 2.0f, 0.25f, 1.25f}),
                         [](const ::testing::TestParamInfo<SummonCase>& info) { return std::string(info.param.name); });

TEST_F(DuelSceneTest, AVarkeCardExitsWithOneStandardFlashAndItsNodeGoesAfterHalfASecondAtBothSpeeds) {
  DuelScene* duel = startDuel();
  for (float speed : {1.0f, 2.0f}) {
    config()->setDuelSpeed(speed);
    const DuelSide side = speed == 1.0f ? DUEL_SIDE_HOME : DUEL_SIDE_AWAY;
    InDuelVarkeCard* varke = duel->getField()->getVarkeCard(side);
    ASSERT_NE(varke, nullptr);
    engine::Node* node = varke->getDisplayObject();
    auto* exit = new ExitCardEvent();
    exit->addExitCard({side, DUEL_VARKE_INDEX}, static_cast<ExitCardEvent::ExitEffectType>(1));
    EXPECT_TRUE(EventManager::getInstance()->queueEvent(exit));
    step(1, kDt);
    EXPECT_EQ(duel->getField()->getVarkeCard(side), nullptr);
    const EffectCard* flash = dynamic_cast<const EffectCard*>(duel->getEffects().back().get());
    ASSERT_NE(flash, nullptr);
    ASSERT_EQ(flash->getCardEffectParamList().size(), 1u);
    EXPECT_EQ(flash->getCardEffectParamList()[0].kind, 2);
    EXPECT_EQ(flash->getCardEffectParamList()[0].type, CARD_EFFECT_EXIT);
    EXPECT_EQ(takeSounds(), Sounds{"se_306"});
    step(30, kDt);  // 0.484 s after the handler
    EXPECT_NE(node->getParent(), nullptr);
    step(2, kDt);
    EXPECT_EQ(node->getParent(), nullptr);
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
  DuelScene* duel = startDuel();
  auto marks = play(duel, new MoveCardEvent());
  EXPECT_AT(marks, "next", 0.0f);
  // A move from an empty slot moves nothing either.
  auto* empty = new MoveCardEvent();
  empty->addMove({DUEL_SIDE_HOME, 7}, {DUEL_SIDE_HOME, 4});
  marks = play(duel, empty);
  EXPECT_AT(marks, "next", 0.0f);
}

TEST_F(DuelSceneTest, NamesFromTheServerCarryNoMarkUpAndNoPlaceholders) {
  DuelScene* duel = startDuel();
  std::vector<FieldInfo> field = {card(DUEL_SIDE_HOME, 0, 100, "<color=(1,2,3)>Evil\n%damage%"),
                                  card(DUEL_SIDE_AWAY, 0, 100, "Foe")};
  std::vector<LinkPosition*> links;
  duel->refleshField(4, 0, 0, field, links);
  step(2, kDt);
  auto* attack = new AttackEvent(DUEL_SIDE_HOME, 0);
  attack->addDamageInfo(DUEL_SIDE_AWAY, 0, DUEL_SIDE_AWAY, 0, 40, false, 60);
  play(duel, attack);
  const auto& lines = duel->getLogLines();
  ASSERT_GE(lines.size(), 2u);
  const std::string& attackLine = lines[lines.size() - 2];
  EXPECT_EQ(attackLine, "<color=(70,201,250)>\xEF\xBC\x9C" "color=(1,2,3)>Evil %damage% Hero<color=default>の攻撃");
  EXPECT_EQ(lines.back(), "<color=(252,128,18)>Foe Hero<color=default>に40ダメージ");
}

TEST_F(DuelSceneTest, EveryTurnShowsOnlyItsOwnLinks) {
  DuelScene* duel = startDuel();
  std::vector<FieldInfo> field = {card(DUEL_SIDE_HOME, 0), card(DUEL_SIDE_HOME, 1)};
  std::vector<LinkPosition*> links = {new LinkPosition(DUEL_SIDE_HOME, 0, 1), nullptr};
  duel->refleshField(4, 0, 0, field, links);
  EXPECT_EQ(duel->getLinkLayer()->getLinkCount(), 1u);
  std::vector<LinkPosition*> next = {new LinkPosition(DUEL_SIDE_AWAY, 3, 4)};
  duel->refleshField(5, 0, 0, field, next);
  EXPECT_EQ(duel->getLinkLayer()->getLinkCount(), 1u);
  EXPECT_NE(duel->getLinkLayer()->getLinkSprite(LinkPosition(DUEL_SIDE_AWAY, 3, 4)), nullptr);
  step(4, kDt);
}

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
  EXPECT_TRUE(duel->getProcessManager()->isPaused());
  EXPECT_FALSE(duel->getMenuWindow()->isVisible());
  const Paths paths = requestPaths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), "battle/surrender"), paths.end());
  EXPECT_NE(std::find(paths.begin(), paths.end(), "matching/result"), paths.end());
}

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

// A turn's field of 20,000 records, most for slots already named and some for none: laid out within
// a frame, each slot holding its last record.
TEST_F(DuelSceneTest, AFieldOfTwentyThousandRecordsIsLaidOutWithinAFrame) {
  DuelScene* duel = startDuel();
  std::vector<FieldInfo> field;
  for (int i = 0; i < 20000; ++i) {
    const int index = i % 11 == 9 ? DUEL_VARKE_INDEX : i % 11 == 10 ? 2147483647 : i % 11;
    field.push_back(card((i / 11) % 2 ? DUEL_SIDE_AWAY : DUEL_SIDE_HOME, index, i + 1));
  }
  std::vector<LinkPosition*> links;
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
  EXPECT_EQ(board->getCharacterCard(DUEL_SIDE_HOME, 0)->getCurrentHp(), 19999);
  step(2, kDt);
}
