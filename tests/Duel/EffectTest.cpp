/*
 * Runs the duel's card effects from their parameter makers through the Lua scripts to their
 * deletion. An effect is built with a scene and a list of parameters, but script and animation are
 * loaded only by getDisplayObject, which also gives the instance its name and makes one setter
 * call per parameter. When the animation ends, the script calls deleteInstance with that name, and
 * the effect answers with a DeleteEffectEvent that reaches listeners on the next EventManager
 * update. The name counters are static and the EventManager is a singleton, so both outlive a
 * single test: counters are compared with a value read beforehand, and listeners take themselves
 * off again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Anim/AnimationNode.h"
#include "Core/AutoScaleLayer.h"
#include "Core/EventManager.h"
#include "Duel/Effect/EffectAttackAll.h"
#include "Duel/Effect/EffectAttackCross.h"
#include "Duel/Effect/EffectAttackLine.h"
#include "Duel/Effect/EffectCard.h"
#include "Duel/Effect/EffectCardQV.h"
#include "Duel/Effect/EffectCardQW.h"
#include "Duel/Effect/EffectCardQX.h"
#include "Duel/Effect/EffectCardQZ.h"
#include "Duel/Effect/EffectChange.h"
#include "Duel/Effect/EffectChangeVQ.h"
#include "Duel/Effect/EffectDamage.h"
#include "Duel/Effect/EffectEnchant.h"
#include "Duel/Effect/EffectLink.h"
#include "Duel/Effect/EffectTroop.h"
#include "Duel/Event/DeleteEffectEvent.h"
#include "Scene/LwfTestScene.h"
#include "TempDir.h"

namespace {

const DuelSide HOME = DUEL_SIDE_HOME;
const DuelSide AWAY = DUEL_SIDE_AWAY;

// Rows and columns are held to 0..2 by the makers that name a cell, so a parameter can't point off
// the three by three field. Values have rules of their own for each kind of effect.
TEST(EffectParamTest, MakersClampAsTheScriptsExpect) {
  // The arguments run side, row, column: row 5 is cut to 2 and column -1 is raised to 0.
  const CardEffectParam card = EffectCard::createParam(HOME, 5, -1, CARD_EFFECT_ATK);
  EXPECT_EQ(card.kind, 1);
  EXPECT_EQ(card.row, 2);
  EXPECT_EQ(card.column, 0);
  EXPECT_EQ(card.type, CARD_EFFECT_ATK);
  // A Varke card has no cell, so its row and column are 0 and kind 2 tells it from a character
  // card at the same place.
  const CardEffectParam varke = EffectCard::createVarkeCardParam(AWAY, CARD_EFFECT_OPEN);
  EXPECT_EQ(varke.kind, 2);
  EXPECT_EQ(varke.row, 0);
  EXPECT_EQ(varke.column, 0);
  EXPECT_EQ(varke.side, AWAY);
  const CardEffectParamQV qv = EffectCardQV::createParam(HOME, -3, 9, CARD_EFFECT_QV_HAZEL);
  EXPECT_EQ(qv.row, 0);
  EXPECT_EQ(qv.column, 2);
  EXPECT_EQ(qv.type, CARD_EFFECT_QV_HAZEL);
  EXPECT_EQ(EffectCardQZ::createVarkeCardParam(HOME, CARD_EFFECT_QZ_SPECIAL).kind, 2);

  // Value changes: only a range is clamped to 1..3; the featured title's changes are never.
  struct ChangeCase {
    int value;
    ChangeEffectType type;
    int expected;
  } changes[] = {{0, CHANGE_EFFECT_RANGE, 1},
                 {7, CHANGE_EFFECT_RANGE, 3},
                 {2, CHANGE_EFFECT_RANGE, 2},
                 {7, CHANGE_EFFECT_HEAL, 7},
                 {-5, CHANGE_EFFECT_ATK_DOWN, -5}};
  for (const ChangeCase& c : changes) {
    // Row 3 is one past the end and becomes 2 in each case, while the value depends on the type: 7
    // becomes 3 as a range but stays 7 as a heal.
    const ChangeEffectParam p = EffectChange::createParam(AWAY, 3, 1, c.value, c.type);
    EXPECT_EQ(p.row, 2);
    EXPECT_EQ(p.column, 1);
    EXPECT_EQ(p.value, c.expected) << c.value << " " << c.type;
    // The Varke maker has to follow the same value rule as the one for character cards.
    EXPECT_EQ(EffectChange::createVarkeCardParam(AWAY, c.value, c.type).value, c.expected);
  }
  // Both cell arguments are 4 and the row is cut to 2, but the value 99 passes through whole.
  const ChangeEffectParamVQ vq = EffectChangeVQ::createParam(HOME, 4, 4, 99, static_cast<ChangeEffectTypeVQ>(6));
  EXPECT_EQ(vq.row, 2);
  EXPECT_EQ(vq.value, 99);

  const EnchantEffectParam enchant = EffectEnchant::createParam(HOME, -1, 3, ENCHANT_EFFECT_SWIFT);
  EXPECT_EQ(enchant.row, 0);
  EXPECT_EQ(enchant.column, 2);

  // Damage has a floor of 0 and no sign: -20 is stored as 0, and the critical flag is kept even
  // then.
  const DamageEffectParam damage = EffectDamage::createParam(HOME, 0, 0, -20, true);
  EXPECT_EQ(damage.damage, 0);
  EXPECT_TRUE(damage.critical);
  EXPECT_EQ(EffectDamage::createVarkeCardParam(AWAY, 35, false).damage, 35);
  EXPECT_EQ(EffectDamage::createVarkeCardParam(AWAY, -1, false).damage, 0);

  // Pairs of the line asked for and the line stored. Lines count from 1, unlike rows and columns,
  // so 0 and -4 both become 1 and 4 becomes 3.
  const int lines[][2] = {{0, 1}, {-4, 1}, {1, 1}, {3, 3}, {4, 3}};
  for (const auto& l : lines)
    EXPECT_EQ(EffectAttackLine::createParam(HOME, l[0], ATTACK_LINE_EFFECT_ATK_COLUMN).line, l[1]);
  const AttackCrossEffectParam cross = EffectAttackCross::createParam(AWAY, 7, -7, ATTACK_CROSS_EFFECT_ATK_CROSS);
  EXPECT_EQ(cross.row, 2);
  EXPECT_EQ(cross.column, 0);
  // Links, whole-side attacks and troops are stored as given.
  const LinkEffectParam link = EffectLink::createParam(AWAY, 9, -2);
  EXPECT_EQ(link.lowerIndex, 9);
  EXPECT_EQ(link.upperIndex, -2);
  EXPECT_EQ(EffectTroop::createParam(AWAY, static_cast<TroopEffectType>(12)).type, 12);
}

// The name is looked up by the enum's number, so the order of the enumerators and of the names
// must agree. A number outside the table, negative ones included, gives an empty string and not a
// failure.
TEST(EffectParamTest, TypeNamesByOrdinalAndEmptyPastTheTable) {
  struct Case {
    // Held as a std::string so that the comparison below is by text and not by pointer.
    std::string actual;
    const char* expected;
  } cases[] = {
      {EffectCard::getEffectTypeName(CARD_EFFECT_LINK), "LINK"},
      {EffectCard::getEffectTypeName(CARD_EFFECT_DMG_COVER), "DMG_COVER"},
      {EffectCard::getEffectTypeName(CARD_EFFECT_RRR), "RRR"},
      {EffectCard::getEffectTypeName(static_cast<CardEffectType>(20)), ""},
      {EffectCard::getEffectTypeName(static_cast<CardEffectType>(-1)), ""},
      {EffectChange::getEffectTypeName(CHANGE_EFFECT_RANGE), "RANGE"},
      {EffectChange::getEffectTypeName(CHANGE_EFFECT_ABILITY_DOWN), "ABILITY_DOWN"},
      {EffectChange::getEffectTypeName(static_cast<ChangeEffectType>(9)), ""},
      {EffectEnchant::getEffectTypeName(ENCHANT_EFFECT_ATK_NO), "ATK_NO"},
      {EffectEnchant::getEffectTypeName(ENCHANT_EFFECT_CRITICAL_UP), "CRITICAL_UP"},
      {EffectEnchant::getEffectTypeName(ENCHANT_EFFECT_COLOR_FULL), "COLOR_FULL"},
      {EffectEnchant::getEffectTypeName(static_cast<EnchantEffectType>(22)), ""},
      {EffectAttackLine::getEffectTypeName(ATTACK_LINE_EFFECT_ATK_COLUMN), "ATK_COLUMN"},
      {EffectAttackLine::getEffectTypeName(static_cast<AttackLineEffectType>(2)), ""},
      {EffectAttackCross::getEffectTypeName(ATTACK_CROSS_EFFECT_ATK_CROSS), "ATK_CROSS"},
      {EffectAttackCross::getEffectTypeName(static_cast<AttackCrossEffectType>(1)), ""},
      {EffectAttackAll::getEffectTypeName(ATTACK_ALL_EFFECT_ATK_ALL), "ATK_ALL"},
      {EffectAttackAll::getEffectTypeName(static_cast<AttackAllEffectType>(1)), ""},
      {EffectTroop::getEffectTypeName(TROOP_EFFECT_JUMP5), "JUMP5"},
      {EffectTroop::getEffectTypeName(static_cast<TroopEffectType>(5)), ""},
      {EffectCardQV::getEffectTypeName(static_cast<CardEffectTypeQV>(8)), ""},
      {EffectCardQW::getEffectTypeName(static_cast<CardEffectTypeQW>(1)), ""},
      {EffectCardQX::getEffectTypeName(static_cast<CardEffectTypeQX>(1)), ""},
      {EffectCardQZ::getEffectTypeName(static_cast<CardEffectTypeQZ>(1)), ""},
      {EffectChangeVQ::getEffectTypeName(static_cast<ChangeEffectTypeVQ>(2)), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
  // Numbers 0 to 7 all have a name and 8 above has none, which fixes this table at eight entries.
  for (int i = 0; i < 8; ++i) EXPECT_NE(EffectCardQV::getEffectTypeName(static_cast<CardEffectTypeQV>(i)), "") << i;
  EXPECT_NE(EffectChangeVQ::getEffectTypeName(CHANGE_EFFECT_VQ_DRAIN), "");
}

// Collects the DeleteEffectEvents the bus delivers.
struct DeleteListener {
  // The destructor must undo this: the bus outlives the listener and would otherwise call into a
  // destroyed object.
  DeleteListener() { EventManager::getInstance()->addListener(DeleteEffectEvent::sk_EventType, delegate()); }
  ~DeleteListener() { EventManager::getInstance()->removeListener(DeleteEffectEvent::sk_EventType, delegate()); }
  // Built anew on each call; removal works because a delegate made from the same object and method
  // compares equal to the one that was added.
  EventListenerDelegate delegate() { return MakeDelegate(this, &DeleteListener::onDelete); }
  // The static cast holds because the listener is registered for this one event type only.
  void onDelete(IEventData* event) { deleted.push_back(static_cast<DeleteEffectEvent*>(event)->getTargetEffect()); }
  // Kept for counting and comparing addresses; nothing here owns the effects.
  std::vector<EffectBase*> deleted;
};

class EffectTest : public LwfSceneTestBase {
 protected:
  // The base must be set up first, since the scene is started on what it prepares.
  void SetUp() override {
    LwfSceneTestBase::SetUp();
    scene = runLwfScene();
  }
  // What the shipped script kept of its setter calls: one line per call, each argument as type:value.
  std::string kept() {
    // math.type tells integer from float but gives nil for anything that isn't a number, so
    // type(v) then supplies string or boolean. The joined text is left in the global __kept, where
    // eval can read it; with no calls it is empty.
    lua->executeString(
        "local out = {}\n"
        "for _, call in ipairs(effects) do\n"
        "  local parts = {call[1]}\n"
        "  for i = 2, #call do\n"
        "    local v = call[i]\n"
        "    local t = math.type(v) or type(v)\n"
        "    parts[#parts + 1] = t .. ':' .. tostring(v)\n"
        "  end\n"
        "  out[#out + 1] = table.concat(parts, ' ')\n"
        "end\n"
        "__kept = table.concat(out, '\\n')");
    return eval("__kept");
  }
  // Runs the effect's node on the scene until the bus has been pumped for the given time.
  void play(EffectBase& effect, float seconds) {
    // A failed assertion here leaves only this method, not the test that called it.
    engine::Node* node = effect.getDisplayObject();
    ASSERT_NE(node, nullptr);
    // The node is added on the first call only, so later calls carry the same animation on from
    // where it stood.
    if (!node->getParent()) scene->addChild(node, effect.getZOrder());
    // Sixty steps count as a second: 0.9 gives 54 steps, and a further 0.2 gives 12 more, 66 in
    // all.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      step();
      // Updating after each step delivers what that step queued before the next one begins.
      EventManager::getInstance()->update();
    }
  }

  LwfTestScene* scene = nullptr;
};

TEST_F(EffectTest, SettersGetTheirArgumentsInOrderWithLuaTypes) {
  // The maker takes row before column but the setter gets column before row, so (2, 0) arrives as
  // 0 then 2. Type 40 lies past the name table and arrives as an empty string.
  EffectCard card(scene, {EffectCard::createParam(HOME, 2, 0, CARD_EFFECT_ATK),
                          EffectCard::createVarkeCardParam(AWAY, static_cast<CardEffectType>(40))});
  // This call has to come before any look at the Lua side, because it is what runs the script and
  // its setters.
  ASSERT_NE(card.getDisplayObject(), nullptr);
  EXPECT_EQ(eval("instanceName"), card.getInstanceName());
  EXPECT_EQ(kept(),
            "setCardEffect string:HOME string:CHARA integer:0 integer:2 string:ATK\n"
            "setCardEffect string:AWAY string:VARKE integer:0 integer:0 string:");

  EffectDamage damage(
      scene, {EffectDamage::createParam(AWAY, 1, 2, 120, true), EffectDamage::createParam(HOME, 0, 1, 5, false)});
  ASSERT_NE(damage.getDisplayObject(), nullptr);
  // Only the damage calls are listed: the card effect's calls are gone once the next script is
  // loaded. The lines keep the order of the parameters.
  EXPECT_EQ(kept(),
            "setDamageEffect string:AWAY string:CHARA integer:2 integer:1 integer:120 boolean:true\n"
            "setDamageEffect string:HOME string:CHARA integer:1 integer:0 integer:5 boolean:false");

  struct Case {
    std::unique_ptr<EffectBase> effect;
    const char* expected;
  };
  // A plain array, because a vector's initializer list would have to copy the unique_ptr members.
  // The values are the clamped ones: the range change of 9 reaches Lua as 3.
  Case cases[] = {
      {std::make_unique<EffectChange>(
           scene, std::vector<ChangeEffectParam>{EffectChange::createParam(HOME, 1, 2, 9, CHANGE_EFFECT_RANGE)}),
       "setChangeEffect string:HOME string:CHARA integer:2 integer:1 integer:3 string:RANGE"},
      {std::make_unique<EffectEnchant>(
           scene, std::vector<EnchantEffectParam>{EffectEnchant::createVarkeCardParam(AWAY, ENCHANT_EFFECT_MARCH)}),
       "setEnchantEffect string:AWAY string:VARKE integer:0 integer:0 string:MARCH"},
      {std::make_unique<EffectLink>(scene, std::vector<LinkEffectParam>{EffectLink::createParam(AWAY, 1, 4)}),
       "setLinkEffect string:AWAY integer:1 integer:4"},
      {std::make_unique<EffectAttackLine>(scene, std::vector<AttackLineEffectParam>{EffectAttackLine::createParam(
                                                     HOME, 2, ATTACK_LINE_EFFECT_ATK_ROW)}),
       "setAttackEffect string:HOME integer:2 string:ATK_ROW"},
      {std::make_unique<EffectAttackCross>(scene, std::vector<AttackCrossEffectParam>{EffectAttackCross::createParam(
                                                      AWAY, 0, 1, ATTACK_CROSS_EFFECT_ATK_CROSS)}),
       "setAttackCrossEffect string:AWAY integer:1 integer:0 string:ATK_CROSS"},
      {std::make_unique<EffectAttackAll>(
           scene, std::vector<AttackAllEffectParam>{EffectAttackAll::createParam(AWAY, ATTACK_ALL_EFFECT_ATK_ALL)}),
       "setAttackScreenEffect string:AWAY string:ATK_ALL"},
      {std::make_unique<EffectTroop>(scene,
                                     std::vector<TroopEffectParam>{EffectTroop::createParam(HOME, TROOP_EFFECT_JUMP3)}),
       "setScreenEffect string:HOME string:JUMP3"},
      {std::make_unique<EffectCardQX>(
           scene, std::vector<CardEffectParamQX>{EffectCardQX::createParam(HOME, 1, 1, CARD_EFFECT_QX_SPECIAL)}),
       "setCardEffect string:HOME string:CHARA integer:1 integer:1 string:QX_SPECIAL"},
      {std::make_unique<EffectChangeVQ>(scene, std::vector<ChangeEffectParamVQ>{EffectChangeVQ::createVarkeCardParam(
                                                   AWAY, 8, CHANGE_EFFECT_VQ_BOOST)}),
       "setChangeEffect string:AWAY string:VARKE integer:0 integer:0 integer:8 string:VQ_BOOST"},
      // An effect without parameters calls no setter.
      {std::make_unique<EffectEnchant>(scene), ""},
  };
  for (Case& c : cases) {
    // Each effect is loaded just before its calls are read, since the next load replaces the list.
    ASSERT_NE(c.effect->getDisplayObject(), nullptr) << c.expected;
    EXPECT_EQ(kept(), c.expected);
  }
}

TEST_F(EffectTest, NodeIsFittedAndOrdered) {
  EffectCard card(scene);
  EffectDamage damage(scene);
  EXPECT_EQ(card.getZOrder(), EffectBase::DEFAULT_Z_ORDER);
  EXPECT_EQ(damage.getZOrder(), EffectDamage::DAMAGE_Z_ORDER);
  engine::Node* node = card.getDisplayObject();
  ASSERT_NE(node, nullptr);
  // A second call hands back the node already made and loads nothing again.
  EXPECT_EQ(card.getDisplayObject(), node);
  EXPECT_FLOAT_EQ(node->getScale(), 1.0f);  // the shipped stages are 640 x 1840 already
  EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0, 0));
  scene->addChild(node, card.getZOrder());
  // Changing the order after loading must reach the node itself, not just the effect's own field.
  card.setZOrder(1200);
  EXPECT_EQ(node->getLocalZOrder(), 1200);
}

// Instance names are how the script's deleteInstance finds its effect, so effects that share a
// name prefix must also share a counter.
TEST_F(EffectTest, CountersPerClassAndLineAndCrossNeverShareAName) {
  // The name is taken on loading and not on construction, so numbers follow the order of these
  // calls.
  auto loadName = [](EffectBase& effect) {
    effect.getDisplayObject();
    return effect.getInstanceName();
  };
  // Read first because earlier tests have moved the counter on. From 5, the three effects would
  // take 5, 6 and 7 and leave it at 8.
  const int card = EffectCard::s_NameCount;
  EffectCard a(scene), b(scene);
  EffectCardQV qv(scene, {});
  EXPECT_EQ(loadName(a), "card_effect_" + std::to_string(card));
  EXPECT_EQ(loadName(b), "card_effect_" + std::to_string(card + 1));
  EXPECT_EQ(loadName(qv), "card_effect_" + std::to_string(card + 2));
  EXPECT_EQ(EffectCard::s_NameCount, card + 3);

  const int line = EffectAttackLine::s_NameCount;
  EffectAttackLine lineEffect(scene);
  // The cross effect uses the line effect's prefix and its counter, so the two get consecutive
  // numbers.
  EffectAttackCross crossEffect(scene);
  EXPECT_EQ(loadName(lineEffect), "attack_line_effect_" + std::to_string(line));
  EXPECT_EQ(loadName(crossEffect), "attack_line_effect_" + std::to_string(line + 1));

  struct Case {
    std::unique_ptr<EffectBase> effect;
    const char* prefix;
    // A pointer, so the same counter can be read before and after the load.
    int* counter;
  };
  Case cases[] = {
      {std::make_unique<EffectChange>(scene), "change_effect_", &EffectChange::s_NameCount},
      {std::make_unique<EffectChangeVQ>(scene, std::vector<ChangeEffectParamVQ>{}), "change_effect_",
       &EffectChange::s_NameCount},
      {std::make_unique<EffectEnchant>(scene), "enchant_effect_", &EffectEnchant::s_NameCount},
      {std::make_unique<EffectDamage>(scene), "damage_effect_", &EffectDamage::s_NameCount},
      {std::make_unique<EffectLink>(scene), "link_effect_", &EffectLink::s_NameCount},
      {std::make_unique<EffectAttackAll>(scene), "attack_all_effect_", &EffectAttackAll::s_NameCount},
      {std::make_unique<EffectTroop>(scene), "troop_effect_", &EffectTroop::s_NameCount},
  };
  for (Case& c : cases) {
    // Read inside the loop because the first two cases advance the same counter.
    const int before = *c.counter;
    EXPECT_EQ(loadName(*c.effect), c.prefix + std::to_string(before));
    EXPECT_EQ(*c.counter, before + 1);
  }
}

TEST_F(EffectTest, OneDeleteEffectEventPerDeleteInstanceWhileTheAnimationLoops) {
  DeleteListener listener;
  EffectCard card(scene, {EffectCard::createParam(HOME, 0, 0, CARD_EFFECT_HEAL)});
  auto* node = static_cast<engine::AnimationNode*>(card.getDisplayObject());
  ASSERT_NE(node, nullptr);
  // Stops at step 54, short of the end at step 60, so no event may have come yet.
  play(card, 0.9f);
  EXPECT_TRUE(listener.deleted.empty());
  // The 30-frame animation ends at 1 s and calls deleteInstance with its name; it then loops.
  play(card, 0.2f);
  ASSERT_EQ(listener.deleted.size(), 1u);
  EXPECT_EQ(listener.deleted[0], &card);
  // Long enough to pass the end of further loops, none of which may bring a second event.
  play(card, 3.0f);
  EXPECT_EQ(listener.deleted.size(), 1u);
  EXPECT_TRUE(node->isPlaying());
  EXPECT_EQ(node->getCurrentMovie(), engine::AnimationNode::ROOT_MOVIE);

  // The delegate answers once even when the script reports the end again by hand.
  lua->executeString("deleteInstance('" + card.getInstanceName() + "')");
  card.requestDeleteEffect();
  // Without this update a wrongly queued second event would stay unseen and the count would prove
  // nothing.
  EventManager::getInstance()->update();
  EXPECT_EQ(listener.deleted.size(), 1u);
}

TEST_F(EffectTest, AnEffectDeletedBeforeItsEndLeavesNothingBehind) {
  DeleteListener listener;
  // On the heap so that the effect can be destroyed in the middle of the test.
  auto effect = std::make_unique<EffectDamage>(scene);
  engine::Node* node = effect->getDisplayObject();
  ASSERT_NE(node, nullptr);
  scene->addChild(node, effect->getZOrder());
  const std::string name = effect->getInstanceName();
  // The scene still holds the node as its child, so only the effect goes away here.
  effect.reset();
  // The destructor has to take the delegate back, or the script's end would call into a destroyed
  // effect.
  EXPECT_EQ(scene->getDeleteInstanceDelegateCount(), 0u);
  // Its node plays on in the scene; its end reaches no one.
  for (int i = 0; i < 120; ++i) {
    step();
    EventManager::getInstance()->update();
  }
  EXPECT_TRUE(listener.deleted.empty());
}

// An effect whose files live in a test directory.
class FileEffect : public EffectCard {
 public:
  // The base is built before the two paths are set, which works because they are asked for only on
  // loading.
  FileEffect(LwfScene* scene, std::string lwf, std::string lua, std::vector<CardEffectParam> params = {})
      : EffectCard(scene, std::move(params)), lwf_(lwf), lua_(lua) {}
  std::string getLwfPath() const override { return lwf_; }
  std::string getLuaPath() const override { return lua_; }

 private:
  std::string lwf_, lua_;
};

TEST_F(EffectTest, MissingScriptOrBrokenAnimationShowsNothingAndRetries) {
  testenv::TempDir dir;
  const int before = EffectCard::s_NameCount;
  // A missing script fails before a name is taken or a delegate registered, so counter and
  // delegate count stay as they were.
  FileEffect noScript(scene, EffectCard::LWF_FILE_PATH, dir / "missing.lua");
  EXPECT_EQ(noScript.getDisplayObject(), nullptr);
  EXPECT_EQ(EffectCard::s_NameCount, before);
  EXPECT_EQ(scene->getDeleteInstanceDelegateCount(), 0u);

  // Each temporary stream closes at the end of its statement, so the file is complete before it is
  // loaded. The script needs no other setter because the effect has no parameters.
  std::ofstream(dir / "fx.lua") << "function setInstanceName(name) instanceName = name end\n";
  std::ofstream(dir / "fx.lwf") << "{ broken";
  FileEffect broken(scene, dir / "fx.lwf", dir / "fx.lua");
  EXPECT_EQ(broken.getDisplayObject(), nullptr);
  // A failure isn't remembered: the second call goes through the whole load again.
  EXPECT_EQ(broken.getDisplayObject(), nullptr);
  // Each try takes a new name; only the last one stays registered.
  EXPECT_EQ(EffectCard::s_NameCount, before + 2);
  // Two tries but one delegate, so the second try must have dropped the first one's registration.
  EXPECT_EQ(scene->getDeleteInstanceDelegateCount(), 1u);
  EXPECT_NE(logs.find("cannot load animation"), std::string::npos);

  // Opening the stream again empties the broken file, and the same effect object then loads the
  // good one.
  std::ofstream(dir / "fx.lwf") << R"({"stage": [640, 1840], "movies": {"_root": {"frames": 2}}})";
  EXPECT_NE(broken.getDisplayObject(), nullptr);
  EXPECT_EQ(scene->getDeleteInstanceDelegateCount(), 1u);
}

TEST_F(EffectTest, ARunawaySetterIsStoppedAndTheEffectStillPlays) {
  testenv::TempDir dir;
  std::ofstream(dir / "spin.lua") << "function setInstanceName(name) instanceName = name end\n"
                                     "function setCardEffect() while true do end end\n";
  // The parameter is needed here: without one, setCardEffect and its endless loop would never be
  // called.
  FileEffect spin(scene, EffectCard::LWF_FILE_PATH, dir / "spin.lua",
                  {EffectCard::createParam(DUEL_SIDE_HOME, 0, 0, CARD_EFFECT_ATK)});
  // A setter that fails costs only its own call; the node is still made.
  EXPECT_NE(spin.getDisplayObject(), nullptr);
  EXPECT_NE(logs.find("instruction budget exceeded"), std::string::npos);
}

}  // namespace
