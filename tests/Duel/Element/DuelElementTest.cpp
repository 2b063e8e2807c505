/*
 * Exercises the smaller elements of the duel screen one at a time, without a running duel. A test
 * builds an element, drives it with touches from a TouchFeed and with time from update or step,
 * then reads back its node tree, its state and what it reported. Reports come over two ways:
 * delegates, which land in a Counter, and events, which the fixture's EventLog gathers. The effect
 * screen tests also start the Lua engine and read the script's globals to see what the screen
 * asked of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/ProcessManager.h"
#include "Duel/Element/EffectScreen.h"
#include "Duel/Element/FingerToNext.h"
#include "Duel/Element/InDuelButton.h"
#include "Duel/Element/PreDuelLoadingBackground.h"
#include "Duel/Element/SkillCutin.h"
#include "Duel/Element/SkillPointGauge.h"
#include "Duel/Element/SkillText.h"
#include "Duel/DuelScreenFixture.h"
#include "Duel/Process/DelayEffectProcess.h"
#include "Engine/GLProgram.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "GameData/CharacterCardData.h"
#include "GameData/UserDataLite.h"
#include "Layout/ActionTimeline.h"
#include "Script/LuaEngine.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Text/LabelUtil.h"

extern "C" {
#include <lua.h>
}

namespace {

const DuelSide HOME = DUEL_SIDE_HOME;
const DuelSide AWAY = DUEL_SIDE_AWAY;

class DuelElementTest : public DuelScreenTest {
 protected:
  // Goes down one level of children per name, so {"Window", "Board", "Text"} finds Text inside
  // Board inside Window. A null root or a missing name carries through as null, and a test can
  // check the result instead of crashing halfway down the path.
  static engine::Node* part(engine::Node* root, std::initializer_list<const char*> path) {
    engine::Node* node = root;
    for (const char* name : path) node = node ? node->getChildByName(name) : nullptr;
    return node;
  }
  EventLog events;
};

// Target for delegates. Keeping the names in call order shows which callback ran, how often and in
// what sequence, where a plain number would show just the count.
struct Counter {
  std::vector<std::string> log;
  void a() { log.push_back("a"); }
  void b() { log.push_back("b"); }
};

TEST_F(DuelElementTest, GaugeClampsToZeroToTen) {
  SkillPointGauge gauge;
  EXPECT_EQ(gauge.getZOrder(), 400);
  engine::Node* frame = part(gauge.getDisplayObject(), {"SpFrame"});
  ASSERT_NE(frame, nullptr);
  auto* home = dynamic_cast<BaseSerialNode*>(frame->getChildByName("SpHomeSerial"));
  auto* away = dynamic_cast<BaseSerialNode*>(frame->getChildByName("SpAwaySerial"));
  // The cast gives null both for a missing child and for one that is no serial node, so this one
  // check covers both before the loop uses them.
  ASSERT_TRUE(home && away);
  EXPECT_EQ(gauge.getSp(HOME), 0);
  EXPECT_EQ(gauge.getSp(AWAY), 0);
  // 14 is held at 10 and -3 at 0, while the bounds 10 and 0 themselves and the 7 between them pass
  // unchanged. The stored value and the number on the gauge are both checked, since they must not
  // drift apart.
  const struct {
    DuelSide side;
    int sp, shown;
  } cases[] = {{HOME, 14, 10}, {AWAY, -3, 0}, {HOME, 10, 10}, {AWAY, 0, 0}, {AWAY, 7, 7}};
  for (const auto& c : cases) {
    gauge.setSp(c.side, c.sp);
    EXPECT_EQ(gauge.getSp(c.side), c.shown) << c.sp;
    EXPECT_EQ((c.side == HOME ? home : away)->getNumber(), c.shown) << c.sp;
  }
}

TEST_F(DuelElementTest, ButtonClicksOnceAndStaysDisabledUntilReset) {
  Counter clicks;
  // The frame has to be in the cache under this name before the button is built from it. Its 100 x
  // 50 size is what the content size and hit area below rest on.
  engine::SpriteFrameCache::getInstance()->addSpriteFrame(
      engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 100, 50)), "btn.png");
  InDuelButton button("btn.png", "btn.png", engine::Vec2(420, 1030), MakeDelegate(&clicks, &Counter::a));
  EXPECT_EQ(button.getZOrder(), 1000);
  EXPECT_EQ(button.getShaderName(), engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
  EXPECT_EQ(button.getDisplayObject()->getContentSize(), engine::Size(100, 50));
  // The given position is the button's lower left corner: from (420, 1030) the area reaches 420 +
  // 100 = 520 and 1030 + 50 = 1080, so x 521 is outside.
  EXPECT_TRUE(button.isInButton(engine::Vec2(420, 1030)));
  EXPECT_TRUE(button.isInButton(engine::Vec2(520, 1080)));  // bounds included
  EXPECT_FALSE(button.isInButton(engine::Vec2(521, 1080)));

  TouchFeed feed;
  const engine::Vec2 inside(450, 1050);
  InputInfo down = feed.next(true, inside);
  EXPECT_TRUE(button.processInput(&down));
  EXPECT_EQ(button.getState(), InDuelButton::STATE_PRESSED);
  InputInfo held = feed.next(true, inside);
  EXPECT_TRUE(button.processInput(&held));
  InputInfo up = feed.next(false, inside);
  // The click comes on the release, not on the press, and disables the button in the same call.
  // That is what keeps a second tap from firing the callback again before someone sets the state
  // back to normal.
  EXPECT_TRUE(button.processInput(&up));
  EXPECT_EQ(clicks.log.size(), 1u);
  EXPECT_EQ(button.getState(), InDuelButton::STATE_DISABLED);
  EXPECT_EQ(button.getShaderName(), engine::GLProgram::SHADER_NAME_POSITION_GRAYSCALE);

  // Disabled: touches go through to what lies below.
  InputInfo again = feed.next(true, inside);
  EXPECT_FALSE(button.processInput(&again));
  InputInfo againUp = feed.next(false, inside);
  EXPECT_FALSE(button.processInput(&againUp));
  EXPECT_EQ(clicks.log.size(), 1u);

  button.setState(InDuelButton::STATE_NORMAL);
  EXPECT_EQ(button.getShaderName(), engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
  // A press that slides off the button is let go without a click.
  InputInfo press = feed.next(true, inside);
  button.processInput(&press);
  // Once the finger leaves, the press is forgotten: the button is back to normal and no longer
  // claims the touch, so the release that follows has nothing to click.
  InputInfo off = feed.next(true, engine::Vec2(10, 10));
  EXPECT_FALSE(button.processInput(&off));
  EXPECT_EQ(button.getState(), InDuelButton::STATE_NORMAL);
  InputInfo offUp = feed.next(false, engine::Vec2(10, 10));
  EXPECT_FALSE(button.processInput(&offUp));
  EXPECT_EQ(clicks.log.size(), 1u);

  // Hidden: no touches.
  button.getDisplayObject()->setVisible(false);
  InputInfo hidden = feed.next(true, inside);
  EXPECT_FALSE(button.processInput(&hidden));
}

TEST_F(DuelElementTest, CutinLeavesHalfASecondBeforeItsEndAndThenAsksToGo) {
  FieldInfo f = record(HOME, 0);
  // The test owns the card and the cut-ins get a raw pointer. Declared before both of them, the
  // card is destroyed after them.
  std::unique_ptr<CharacterCardData> card(CharacterCardData::deserialize(f));
  auto cutin = std::make_unique<SkillCutin>(HOME, CUTIN_TYPE_1, card.get(), 2.0f);
  EXPECT_EQ(cutin->getZOrder(), 510);
  engine::Node* node = cutin->getDisplayObject();
  EXPECT_EQ(node->getPosition(), engine::Vec2(320, 568));
  EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  EXPECT_EQ(getLabelString(part(node, {"Window", "Board", "Text"})), "スキル発動！");
  EXPECT_NE(part(node, {"Window", "Image"}), nullptr);
  TouchFeed feed;
  // A touch in the far corner is claimed too, so while the cut-in is up the touch does not pass to
  // elements below it.
  InputInfo any = feed.next(true, engine::Vec2(5, 5));
  EXPECT_TRUE(cutin->processInput(&any));

  // Updates of 0.25 s: the elapsed time is checked before it grows.
  std::vector<int> states;
  for (int i = 0; i < 10; ++i) {
    cutin->update(0.25f);
    states.push_back(cutin->getState());
    // Last update before the end. Taking the events here proves that state 1 alone sends nothing,
    // and leaves the check after the loop with just what updates nine and ten sent: one event, not
    // one per update.
    if (i == 7) {
      EXPECT_TRUE(events.take().empty());
    }
  }
  // 1.5 s reached at the 7th update; 2.0 s at the 9th.
  EXPECT_EQ(states, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 2, 2}));
  EXPECT_EQ(events.take(), (std::vector<std::string>{"DeleteScreenElementEvent"}));
  // The event names the element to remove but frees nothing here; the unique_ptr still owns the
  // cut-in.
  EXPECT_EQ(events.deleted, (std::vector<IScreenElement*>{cutin.get()}));

  SkillCutin away(AWAY, CUTIN_TYPE_2, card.get(), 1.0f);
  EXPECT_NE(part(away.getDisplayObject(), {"Window", "Board", "Text"}), nullptr);
}

TEST_F(DuelElementTest, SkillTextShowsItsTextAndGoesOnceAfterItsDuration) {
  SkillText text("炎の一撃", 0.5f);
  EXPECT_EQ(text.getZOrder(), 550);
  // Not yet built: its time does not run out.
  for (int i = 0; i < 4; ++i) text.update(0.25f);
  EXPECT_TRUE(events.take().empty());
  engine::Node* node = text.getDisplayObject();
  EXPECT_EQ(text.getDisplayObject(), node);
  EXPECT_EQ(node->getPosition(), engine::Vec2(320, 568));
  EXPECT_EQ(getLabelString(part(node, {"Frame", "LabelText"})), "炎の一撃");
  // A single 0.25 s update ends a text of 0.5 s because the 1.0 s of updates before the node was
  // built has counted. The missing node only held back the request to go.
  text.update(0.25f);
  EXPECT_EQ(events.take(), (std::vector<std::string>{"DeleteScreenElementEvent"}));
  text.update(0.25f);
  EXPECT_TRUE(events.take().empty());
}

TEST_F(DuelElementTest, EffectProcessHandsItsSkillTextToTheScene) {
  struct Sink {
    int effects = 0;
    void add(EffectBase*) { ++effects; }
  } sink;
  ProcessManager manager;
  auto* process = new DelayEffectProcess(MakeDelegate(&sink, &Sink::add), nullptr, 0.25f);
  process->addSkillText("攻撃力アップ", 1.5f);
  manager.attachProcess(process);
  // An update of 0.25 s does not yet fire a delay of 0.25 s; the next one does.
  manager.updateProcess(0.25f);
  EXPECT_TRUE(events.take().empty());
  manager.updateProcess(0.25f);
  EXPECT_EQ(sink.effects, 1);
  EXPECT_EQ(events.take(), (std::vector<std::string>{"AddScreenElementEvent"}));
  ASSERT_EQ(events.added.size(), 1u);
  // The event hands over a raw pointer that the receiver must free. The test takes it in place of
  // the scene.
  std::unique_ptr<SkillText> shown(dynamic_cast<SkillText*>(events.added[0]));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getText(), "攻撃力アップ");
  EXPECT_FLOAT_EQ(shown->getDuration(), 1.5f);

  // Aborted before its time: the text is freed with the process (the sanitizer build checks).
  auto* aborted = new DelayEffectProcess(MakeDelegate(&sink, &Sink::add), nullptr, 1.0f);
  aborted->addSkillText("never", 1.0f);
  manager.attachProcess(aborted);
  manager.updateProcess(0.25f);
  manager.abortAllProcesses(true);
  manager.updateProcess(0.25f);
  EXPECT_TRUE(events.take().empty());
}

TEST_F(DuelElementTest, FingerStartsTheDuelOnATouchBeginOnceItHasACallback) {
  FingerToNext finger;
  EXPECT_EQ(finger.getZOrder(), 100);
  EXPECT_EQ(finger.getDisplayObject()->getPosition(), engine::Vec2(320, 568));
  TouchFeed feed;
  InputInfo before = feed.next(true, engine::Vec2(1, 1));
  EXPECT_FALSE(finger.processInput(&before));
  Counter started;
  finger.setStartDuelCallback(MakeDelegate(&started, &Counter::a));
  // The feed's previous touch was down as well, so this is a held finger and not a begin. A finger
  // already resting on the screen when the callback is set must be lifted and put down again to
  // start the duel.
  InputInfo held = feed.next(true, engine::Vec2(1, 1));
  EXPECT_FALSE(finger.processInput(&held));
  InputInfo up = feed.next(false, engine::Vec2(1, 1));
  EXPECT_FALSE(finger.processInput(&up));
  InputInfo down = feed.next(true, engine::Vec2(1, 1));
  EXPECT_TRUE(finger.processInput(&down));
  EXPECT_EQ(started.log.size(), 1u);
  scene->addChild(finger.getDisplayObject());
  finger.playAnimation();
  // 130 frames are two turns of 60 and 10 more, so the position is read inside the third turn. An
  // animation that had stopped would show the same place 15 frames later.
  step(130);
  // Still looping after two turns of its 60 frames.
  engine::Node* hand = finger.getDisplayObject()->getChildByName("Finger");
  const engine::Vec2 at = hand->getPosition();
  step(15);
  EXPECT_NE(hand->getPosition(), at);
}

TEST_F(DuelElementTest, MatchUpShowsBothPlayersAndReportsTheEndOfItsAnimation) {
  PreDuelLoadingBackground background;
  EXPECT_EQ(background.getZOrder(), 10);
  UserDataLite home("u1", "ホーム", 7, -1, -1);
  UserDataLite away("u2", "アウェイ", 3, -1, -1);
  background.setUserInfo(HOME, &home);
  background.setUserInfo(AWAY, &away);
  // A side that is neither home nor away must leave both panels alone. Had it landed on the away
  // panel, the checks below would find rank 7 there instead of 3.
  background.setUserInfo(DUEL_SIDE_NONE, &home);
  engine::Node* root = background.getDisplayObject();
  EXPECT_EQ(getLabelString(part(root, {"HomeUser", "NameText"})), "ホーム");
  EXPECT_EQ(getLabelString(part(root, {"AwayUser", "NameText"})), "アウェイ");
  EXPECT_EQ(dynamic_cast<BaseSerialNode*>(part(root, {"HomeUser", "SerialPlayerRank"}))->getNumber(), 7);
  EXPECT_EQ(dynamic_cast<BaseSerialNode*>(part(root, {"AwayUser", "SerialPlayerRank"}))->getNumber(), 3);

  scene->addChild(root);
  Counter done;
  background.playAnimation(PreDuelLoadingBackground::ANIMATION_NAME_IN, MakeDelegate(&done, &Counter::a));
  step(30);
  EXPECT_EQ(done.log, std::vector<std::string>{"a"});
  EXPECT_EQ(part(root, {"HomeUser"})->getPosition(), engine::Vec2(320, 336));
  // Without a delegate the earlier one is not called again.
  background.playAnimation("MatchUpOut");
  step(30);
  EXPECT_EQ(done.log.size(), 1u);
  // A missing animation ends at once, and the log says so.
  background.playAnimation("NoSuchAnimation", MakeDelegate(&done, &Counter::b));
  // No step lies between the call and this check: the delegate runs inside playAnimation, so
  // whoever waits for the end is not left hanging. The steps further down show that it does not
  // run a second time.
  EXPECT_EQ(done.log, (std::vector<std::string>{"a", "b"}));
  EXPECT_NE(std::find_if(logLines.begin(), logLines.end(),
                         [](const std::string& line) { return line.find("NoSuchAnimation") != std::string::npos; }),
            logLines.end());
  step(30);
  EXPECT_EQ(done.log.size(), 2u);
}

class EffectScreenTest : public DuelElementTest {
 protected:
  // The search path and the script engine have to be in place before a test builds its
  // EffectScreen, which gets no display object without the engine.
  void SetUp() override {
    DuelElementTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(TARVO_RESOURCES_DIR);
    lua = engine::LuaEngine::getInstance();
    engine::ScriptEngineManager::getInstance()->setScriptEngine(lua);
  }
  // The order matters: the screen goes while the script engine is still set, and the Lua instance
  // is destroyed last, after the base class has taken down the scene. One test removes the script
  // engine itself, so the removal here must also work a second time.
  void TearDown() override {
    screen.reset();
    engine::ScriptEngineManager::getInstance()->removeScriptEngine();
    DuelElementTest::TearDown();
    engine::LuaEngine::destroyInstance();
  }
  // Evaluates a Lua expression by way of a global, as executeString does not hand its value back.
  // A nil expression reads "nil", because tostring turns it into text; "<nil>" means the global
  // holds no string. The type is checked first since lua_tostring gives null for nil, and the text
  // is copied before the pop that balances the stack.
  std::string eval(const std::string& expression) {
    lua->executeString("__probe = tostring(" + expression + ")");
    lua_State* L = lua->getLuaState();
    lua_getglobal(L, "__probe");
    std::string value = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "<nil>";
    lua_pop(L, 1);
    return value;
  }
  void make() {
    screen = std::make_unique<EffectScreen>();
    ASSERT_NE(screen->getDisplayObject(), nullptr);
    scene->addChild(screen->getDisplayObject(), screen->getZOrder());
  }
  engine::LuaEngine* lua = nullptr;
  std::unique_ptr<EffectScreen> screen;
};

TEST_F(EffectScreenTest, SecondTelopWaitsForTheFirstOnesFinish) {
  make();
  EXPECT_EQ(screen->getZOrder(), 500);
  Counter done;
  screen->startTurnCutin(1, MakeDelegate(&done, &Counter::a));
  EXPECT_EQ(eval("telop .. ' ' .. telopValue"), "TURN 1");
  screen->startTurnCutin(2, MakeDelegate(&done, &Counter::b));
  // Too short for the first telop to finish: the second request must neither replace the text on
  // show nor run a callback yet.
  step(30);
  EXPECT_EQ(eval("telop .. ' ' .. telopValue"), "TURN 1");
  EXPECT_TRUE(done.log.empty());
  // The script's loop of one second ends the first; the retry, once a second, then sets the second.
  step(60);
  EXPECT_EQ(done.log, std::vector<std::string>{"a"});
  // Leaves room for the wait until the next retry and then for the second telop's own loop.
  step(150);
  EXPECT_EQ(done.log, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(screen->isPending());
  // A finish with nothing pending does nothing.
  lua->executeString("finishTelop()");
  EXPECT_EQ(done.log.size(), 2u);
}

TEST_F(EffectScreenTest, TelopNamesAndValues) {
  make();
  Counter done;
  screen->startFinishDuelCutin(static_cast<FinishDuelEvent::DuelResult>(1), MakeDelegate(&done, &Counter::a));
  EXPECT_EQ(eval("telop .. ' ' .. telopValue"), "WIN -1");
  // Ends the telop by hand in place of the script, which runs its callback and frees the way.
  // Without it the next result would wait and LOSE would not show at once.
  screen->finishCutinTextAnimation();
  screen->startFinishDuelCutin(static_cast<FinishDuelEvent::DuelResult>(2), MakeDelegate(&done, &Counter::a));
  EXPECT_EQ(eval("telop .. ' ' .. telopValue"), "LOSE -1");
  screen->finishCutinTextAnimation();
  screen->startSkillCutin(HOME, 1.5f);
  // The value is the duration times 30: 1.5 s gives 45 and 0.5 s gives 15. Skill cut-ins do not
  // wait for each other, so the away one follows without a finish in between.
  EXPECT_EQ(eval("telop .. ' ' .. telopValue"), "CUT_IN_HOME 45");
  EXPECT_FALSE(screen->isPending());
  screen->startSkillCutin(AWAY, 0.5f);
  EXPECT_EQ(eval("telop .. ' ' .. telopValue"), "CUT_IN_AWAY 15");
  screen->startChangeSp(AWAY, 3, 5);
  EXPECT_EQ(eval("table.concat(spEffect, ' ')"), "AWAY 3 5");
  // The two finished results account for both entries; skill cut-ins and the SP change take no
  // callback and add none.
  EXPECT_EQ(done.log.size(), 2u);
}

TEST_F(EffectScreenTest, WithoutTheScriptTheTelopIsSkipped) {
  engine::ScriptEngineManager::getInstance()->removeScriptEngine();
  screen = std::make_unique<EffectScreen>();
  EXPECT_EQ(screen->getDisplayObject(), nullptr);
  Counter done;
  // With no script there is nothing to send a finish, so each callback runs within its own call.
  // The second telop does not queue behind the first, and the duel can go on without the effect.
  screen->startTurnCutin(3, MakeDelegate(&done, &Counter::a));
  screen->startTurnCutin(4, MakeDelegate(&done, &Counter::b));
  EXPECT_EQ(done.log, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
