/*
 * Checks that the footer buttons change scenes once per tap and lock while a change is under way.
 * The fixture logs in, records the scenes the Director switches to and starts from a settled home
 * scene. The tests then tap the footer, wait for the next scene to run and compare it with the
 * recorded list. That list is emptied after the home scene has started, so it holds just what the
 * test itself caused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scene/Card/CardMenuScene.h"
#include "Scene/Gacha/GachaMenuScene.h"
#include "Scene/Home/MainScene.h"
#include "Scene/Menu/EtcMenuScene.h"
#include "Scene/Menu/ShopMenuScene.h"
#include "Scene/SceneTest.h"
#include "UI/Button.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Layer/FooterLayer.h"

// The footer of a menu scene: each tap builds one new scene, and nothing more can be tapped during the fade.
class FooterLayerTest : public SceneTest {
 protected:
  // The base set-up comes first because it provides the server that issues the session.
  void SetUp() override {
    SceneTest::SetUp();
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    engine::Director::getInstance()->setSceneChangeCallback([this](engine::Scene* next) {
      // The fade itself runs as a scene too; only the scenes it leads to count.
      if (dynamic_cast<BaseScene*>(next)) changes.push_back(next);
    });
  }
  // The callback holds this fixture while the Director is shared, so it is removed before the base
  // class takes the scenes down.
  void TearDown() override {
    engine::Director::getInstance()->setSceneChangeCallback(nullptr);
    SceneTest::TearDown();
  }

  // Returns a home scene that is running and settled. The list of changes is cleared last, so the
  // start itself is not counted. It uses EXPECT because the ASSERT macros need a function that
  // returns void.
  MainScene* startHome() {
    markHelpSeen(TutorialManager::TUTORIAL_ID_HOME);
    MainScene* home = MainScene::create();
    EXPECT_NE(home, nullptr);
    engine::Director::getInstance()->replaceScene(home);
    EXPECT_TRUE(settle());
    changes.clear();
    return home;
  }

  // The result tells whether the tap went through. Callers that expect a locked footer ignore it
  // and look at the recorded changes instead.
  static bool tapFooter(BaseCsdScene* where, const std::string& button) {
    return engine::NodeDriver::tap(where->getFooter(), "FooterSprite/" + button + "/Button");
  }

  // A missing button also gives false, so the checks for true are the ones that prove a button
  // exists.
  static bool touchable(BaseCsdScene* where, const std::string& button) {
    BaseButtonNode* node = where->getFooter()->getButtonNode(button);
    return node && node->getButton()->isTouchEnabled();
  }

  // Plain pointers that own nothing; they are used to compare identity and type while the scenes
  // are alive.
  std::vector<engine::Scene*> changes;
};

const char* const kButtons[] = {"MainButton", "CardButton", "GachaButton", "ShopButton", "EtcButton"};

TEST_F(FooterLayerTest, HomeButtonBuildsOneNewHomeScenePerTap) {
  MainScene* home = startHome();
  ASSERT_TRUE(tapFooter(home, "MainButton"));
  // During the fade no footer button and no home button takes a touch.
  for (const char* name : kButtons) EXPECT_FALSE(touchable(home, name)) << name;
  // Two more taps during the fade, one on the same button and one on another, must not add to the
  // single recorded change.
  tapFooter(home, "MainButton");
  tapFooter(home, "CardButton");
  ASSERT_TRUE(runUntilScene<MainScene>());
  ASSERT_TRUE(settle());
  // Ends the test unless there is exactly one entry, since the lines below index the list.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_NE(changes[0], home);
  EXPECT_NE(dynamic_cast<MainScene*>(changes[0]), nullptr);
  // The new home runs its chain again, and its own footer is live.
  EXPECT_EQ(requestPaths(), (Paths{"notice/status", "notice/status"}));
  auto* fresh = runningScene<MainScene>();
  for (const char* name : kButtons) EXPECT_TRUE(touchable(fresh, name)) << name;
}

// Each button leads to a new scene of its own kind, the gacha menu on no pack (-1).
TEST_F(FooterLayerTest, EachButtonLeadsToItsOwnMenu) {
  // Pairs a button with a test of the scene it leads to. A predicate is used because the gacha row
  // checks the pack as well as the type.
  struct Case {
    const char* button;
    std::function<bool(engine::Scene*)> isTarget;
  };
  const Case cases[] = {
      {"CardButton", [](engine::Scene* s) { return dynamic_cast<CardMenuScene*>(s) != nullptr; }},
      {"GachaButton",
       [](engine::Scene* s) {
         auto* gacha = dynamic_cast<GachaMenuScene*>(s);
         return gacha && gacha->getInitialPackId() == -1;
       }},
      {"ShopButton", [](engine::Scene* s) { return dynamic_cast<ShopMenuScene*>(s) != nullptr; }},
      {"EtcButton", [](engine::Scene* s) { return dynamic_cast<EtcMenuScene*>(s) != nullptr; }},
  };
  // Each row begins with a new home scene, which also empties the recorded list, so the count of
  // one holds for every button.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    MainScene* home = startHome();
    ASSERT_TRUE(tapFooter(home, c.button));
    // Until the scene after the fade runs.
    ASSERT_TRUE(runUntil([home] {
      // The fade is a scene but no BaseScene, so the cast gives null while it runs. Home is
      // excluded because it is still running just after the tap, and a pending next scene means
      // the change is not finished.
      auto* running = dynamic_cast<BaseScene*>(engine::Director::getInstance()->getRunningScene());
      return running && running != home && !engine::Director::getInstance()->getNextScene();
    }));
    ASSERT_TRUE(settle());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(c.isTarget(changes[0]));
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), changes[0]);
  }
}

TEST_F(FooterLayerTest, OwnSceneChangesAlsoLockTheFooterAndBadgesFollowTheCount) {
  MainScene* home = startHome();
  // The badge shows for a positive count; 0 and -1 both hide it.
  home->setNumberMain(3);
  auto* badge = engine::NodeDriver::findNode(home->getFooter(), "FooterSprite/MainButton/Button/NewNumber");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->isVisible());
  home->setNumberMain(0);
  EXPECT_FALSE(badge->isVisible());
  home->setNumberMain(-1);
  EXPECT_FALSE(badge->isVisible());

  // Here the scene changes itself without a tap on the footer, and the buttons must be locked all
  // the same.
  home->replaceScene(MainScene::create());
  for (const char* name : kButtons) EXPECT_FALSE(touchable(home, name)) << name;
  ASSERT_TRUE(runUntilScene<MainScene>());
  ASSERT_TRUE(settle());
}

TEST_F(FooterLayerTest, FooterWithoutButtonsLoads) {
  auto* footer = GameCSLoader::createNode<FooterLayer*>("layer/footer/LayerFooterNoButton.csb");
  ASSERT_NE(footer, nullptr);
  for (const char* name : kButtons) EXPECT_EQ(footer->getButtonNode(name), nullptr);
  // All button lookups returned null above, so this call has to get through without a button to
  // switch. Returning normally is the whole check.
  footer->setEnabledTouchButton(false);
}
