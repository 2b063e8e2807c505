#include <algorithm>
#include <string>
#include <vector>

#include "Core/EventManager.h"
#include "Core/SceneRouter.h"
#include "Duel/Effect/EffectAttackAll.h"
#include "Duel/Effect/EffectAttackCross.h"
#include "Duel/Effect/EffectAttackLine.h"
#include "Duel/Effect/EffectCard.h"
#include "Duel/Effect/EffectTroop.h"
#include "Duel/Element/DuelBackground.h"
#include "Duel/Element/InDuelButton.h"
#include "Duel/Event/DeleteEffectEvent.h"
#include "Engine/Layer.h"
#include "Scene/Debug/DebugScene.h"
#include "Scene/Debug/DuelEffectTestScene.h"
#include "Scene/SceneTest.h"
#include "Script/LuaEngine.h"
#include "Widget/Kit/BaseSwitchNode.h"
#include "Widget/Kit/SwitchSetNode.h"

namespace {

class DuelEffectTestSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::ScriptEngineManager::getInstance()->setScriptEngine(engine::LuaEngine::getInstance());
    EventManager::getInstance()->addListener(DeleteEffectEvent::sk_EventType,
                                             EventListenerDelegate(this, &DuelEffectTestSceneTest::onDeleteEffect));
    SceneRouter::open(SceneId::DuelEffectTest);
    ASSERT_TRUE(runUntilScene<DuelEffectTestScene>());
    test = runningScene<DuelEffectTestScene>();
  }

  void TearDown() override {
    EventManager::getInstance()->removeListener(DeleteEffectEvent::sk_EventType,
                                                EventListenerDelegate(this, &DuelEffectTestSceneTest::onDeleteEffect));
    SceneTest::TearDown();
    engine::LuaEngine::destroyInstance();
  }

  SwitchSetNode* switchesOf(int window) const {
    return dynamic_cast<SwitchSetNode*>(engine::NodeDriver::findNode(test->getSwitchWindow(window), "Window/SwitchSet"));
  }

  // A finger on the node for a frame, then lifted: the scene's elements read touches per frame.
  static bool press(const engine::Node* node) {
    if (!node) return false;
    const engine::Vec2 point = engine::NodeDriver::getWorldCenter(node);
    engine::NodeDriver::touchBegin(point);
    step();
    engine::NodeDriver::touchEnd(point);
    step();
    return true;
  }

  // Chooses a switch of the window (opened first) and closes the window, as a player would.
  void choose(int window, const std::string& name) {
    if (!test->getSwitchWindow(window)->isVisible()) {
      ASSERT_TRUE(press(test->getMenuButton(window)->getDisplayObject()));
    }
    ASSERT_TRUE(test->getSwitchWindow(window)->isVisible());
    if (!name.empty()) {
      ASSERT_TRUE(engine::NodeDriver::tap(test->getSwitchWindow(window), "Window/SwitchSet/" + name + "/CheckBox"))
          << name;
      step();
      ASSERT_EQ(switchesOf(window)->getSelectedButtonName(), name);
    }
    ASSERT_TRUE(engine::NodeDriver::tap(test->getSwitchWindow(window), "Window/CloseButton/Button"));
    step();
  }

  // Frames until the running effect has deleted itself and the next one (if any) stands in its place. The
  // deletion is told by its event: the next effect may well get the address just freed.
  bool untilNextEffect() {
    if (test->getEffects().empty()) return true;
    const EffectBase* current = test->getEffects()[0].get();
    deleted.clear();
    return runUntil([&] { return std::find(deleted.begin(), deleted.end(), current) != deleted.end(); });
  }

  void onDeleteEffect(IEventData* event) {
    deleted.push_back(static_cast<DeleteEffectEvent*>(event)->getTargetEffect());
  }

  DuelEffectTestScene* test = nullptr;
  std::vector<const EffectBase*> deleted;
};

TEST_F(DuelEffectTestSceneTest, TheFieldButtonsAndWindowsStandWhereTheyShould) {
  ASSERT_NE(test->getField(), nullptr);
  EXPECT_EQ(test->getField()->getDisplayObject()->getParent(), test->getRootLayer());
  const float xs[] = {530, 420, 310};
  const int zs[] = {1000, 1001, 1002};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(test->getMenuButton(i), nullptr);
    EXPECT_EQ(test->getMenuButton(i)->getDisplayObject()->getPosition(), engine::Vec2(xs[i], 1030));
    ASSERT_NE(test->getSwitchWindow(i), nullptr);
    EXPECT_EQ(test->getSwitchWindow(i)->getLocalZOrder(), zs[i]);
    EXPECT_EQ(test->getSwitchWindow(i)->isVisible(), i == 0);
  }
  EXPECT_TRUE(test->getEffects().empty());
  EXPECT_TRUE(test->getSelectedSwitchName().empty());
}

TEST_F(DuelEffectTestSceneTest, ACardEffectWalksEveryPositionOfBothSidesThenAllAtOnce) {
  choose(1, "SwitchCard_ATK");
  EXPECT_EQ(test->getSelectedSwitchName(), "SwitchCard_ATK");
  for (int n = 0; n <= 20; ++n) {
    ASSERT_EQ(test->getEffects().size(), 1u) << n;
    auto* effect = dynamic_cast<EffectCard*>(test->getEffects()[0].get());
    ASSERT_NE(effect, nullptr) << n;
    EXPECT_EQ(effect->getDisplayObject()->getParent(), test->getField()->getLayer()) << n;
    const auto& params = effect->getCardEffectParamList();
    if (n < 20) {
      ASSERT_EQ(params.size(), 1u) << n;
      EXPECT_EQ(params[0].side, n > 9 ? DUEL_SIDE_AWAY : DUEL_SIDE_HOME) << n;
      const int position = n % 10;
      EXPECT_EQ(params[0].kind, position == 9 ? 2 : 1) << n;
      EXPECT_EQ(params[0].row, position == 9 ? 0 : position / 3) << n;
      EXPECT_EQ(params[0].column, position == 9 ? 0 : position % 3) << n;
    } else {
      EXPECT_EQ(params.size(), 20u);  // nine slots and the Varke card of each side
    }
    EXPECT_EQ(params[0].type, CARD_EFFECT_ATK) << n;
    EXPECT_EQ(test->getStep(), n == 20 ? 0 : n + 1) << n;
    ASSERT_TRUE(untilNextEffect()) << n;
  }
  // Round again from the first position.
  const auto* again = dynamic_cast<const EffectCard*>(test->getEffects()[0].get());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getCardEffectParamList()[0].side, DUEL_SIDE_HOME);
  EXPECT_EQ(again->getCardEffectParamList()[0].row, 0);
}

TEST_F(DuelEffectTestSceneTest, AreaAttacksWalkTheirSidesAndLines) {
  choose(0, "SwitchAtk_ATK_ROW");
  for (int n = 0; n <= 5; ++n) {
    const auto* line = dynamic_cast<const EffectAttackLine*>(test->getEffects().at(0).get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getAttackLineEffectParamList()[0].line, n % 3 + 1) << n;
    EXPECT_EQ(line->getAttackLineEffectParamList()[0].side, n / 3 == 0 ? DUEL_SIDE_HOME : DUEL_SIDE_AWAY) << n;
    ASSERT_TRUE(untilNextEffect());
  }
  EXPECT_EQ(test->getStep(), 1);  // the walk started over

  choose(0, "SwitchAtk_ATK_ALL");
  for (DuelSide side : {DUEL_SIDE_HOME, DUEL_SIDE_AWAY, DUEL_SIDE_HOME}) {
    const auto* all = dynamic_cast<const EffectAttackAll*>(test->getEffects().back().get());
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->getAttackAllEffectParamList()[0].side, side);
    ASSERT_TRUE(untilNextEffect());
  }
  EXPECT_EQ(DuelEffectTestScene::getWalkLength("SwitchAtk_ATK_CROSS"), 18);
  EXPECT_EQ(DuelEffectTestScene::getWalkLength("SwitchAtk_ATK_COLUMN"), 5);
  EXPECT_EQ(DuelEffectTestScene::getWalkLength("SwitchScreen_JUMP2"), 1);
  EXPECT_EQ(DuelEffectTestScene::getWalkLength("SwitchEnc_SWIFT"), 20);
  EXPECT_EQ(DuelEffectTestScene::getWalkLength("SwitchNone"), -1);
}

TEST_F(DuelEffectTestSceneTest, ClosingAWindowWithoutChangingItsSelectionPlaysNothingNew) {
  // The first window opens with nothing chosen.
  choose(0, "");
  EXPECT_TRUE(test->getEffects().empty());
  choose(0, "SwitchScreen_JUMP3");
  ASSERT_EQ(test->getEffects().size(), 1u);
  const EffectBase* running = test->getEffects()[0].get();
  // Another window, left as it was: the running effect plays on alone, and nothing follows it.
  choose(1, "");
  ASSERT_EQ(test->getEffects().size(), 1u);
  EXPECT_EQ(test->getEffects()[0].get(), running);
  ASSERT_TRUE(untilNextEffect());
  EXPECT_TRUE(test->getEffects().empty());
  // The opened window's menu buttons are back to normal.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(test->getMenuButton(i)->getState(), InDuelButton::STATE_NORMAL);
}

// Every switch of the three windows plays its effect with our shipped scripts: each effect loads, and
// every one of them deletes itself. Each group's first effect walks its whole round of targets.
TEST_F(DuelEffectTestSceneTest, EveryEffectGroupPlaysOverItsTargetsAndEveryEffectDeletesItself) {
  for (int window = 0; window < 3; ++window) {
    std::string lastGroup;
    for (BaseSwitchNode* item : switchesOf(window)->getSwitchList()) {
      const std::string name = item->getName();
      if (name == "SwitchNone") continue;
      const int length = DuelEffectTestScene::getWalkLength(name);
      ASSERT_GT(length, 0) << name;
      const std::string group = name.substr(0, name.find('_'));
      const bool walk = group != lastGroup || group == "SwitchAtk";
      lastGroup = group;
      // The last walk stopped first, so that its running effect plays out alone.
      choose(window, "SwitchNone");
      ASSERT_TRUE(runUntil([&] { return test->getEffects().empty(); })) << name;
      choose(window, name);
      for (int n = 0; n <= (walk ? length : 0); ++n) {
        ASSERT_EQ(test->getEffects().size(), 1u) << name << " step " << n;
        ASSERT_NE(test->getEffects()[0]->getDisplayObject(), nullptr) << name;
        ASSERT_TRUE(untilNextEffect()) << name << " step " << n;
      }
    }
  }
  // Nothing chosen: the last effect deletes itself and no other follows.
  choose(2, "SwitchNone");
  ASSERT_TRUE(untilNextEffect());
  EXPECT_TRUE(test->getEffects().empty());
  EXPECT_EQ(test->getDeleteInstanceDelegateCount(), 0u);
}

TEST_F(DuelEffectTestSceneTest, TheBackButtonReturnsToTheDebugMenu) {
  choose(0, "SwitchAtk_ATK_CROSS");
  ASSERT_EQ(test->getEffects().size(), 1u);
  ASSERT_TRUE(press(engine::NodeDriver::findNode(test->getRootLayer(), "BackButton")));
  ASSERT_TRUE(runUntilScene<DebugScene>());
}

}  // namespace
