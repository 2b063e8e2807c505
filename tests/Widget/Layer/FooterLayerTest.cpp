#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppRegistry.h"
#include "Core/SceneRouter.h"
#include "Scene/Menu/EtcMenuScene.h"
#include "Scene/Gacha/GachaMenuScene.h"
#include "Scene/Home/MainScene.h"
#include "Scene/SceneTest.h"
#include "UI/Button.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Layer/FooterLayer.h"

// The footer of a menu scene: each tap builds one new scene, and nothing more can be tapped during the fade.
class FooterLayerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    engine::Director::getInstance()->setSceneChangeCallback([this](engine::Scene* next) {
      // The fade itself runs as a scene too; only the scenes it leads to count.
      if (dynamic_cast<BaseScene*>(next)) changes.push_back(next);
    });
  }
  void TearDown() override {
    engine::Director::getInstance()->setSceneChangeCallback(nullptr);
    SceneTest::TearDown();
  }

  MainScene* startHome() {
    markHelpSeen(TutorialManager::TUTORIAL_ID_HOME);
    MainScene* home = MainScene::create();
    EXPECT_NE(home, nullptr);
    engine::Director::getInstance()->replaceScene(home);
    EXPECT_TRUE(settle());
    changes.clear();
    return home;
  }

  static bool tapFooter(BaseCsdScene* where, const std::string& button) {
    return engine::NodeDriver::tap(where->getFooter(), "FooterSprite/" + button + "/Button");
  }

  static bool touchable(BaseCsdScene* where, const std::string& button) {
    BaseButtonNode* node = where->getFooter()->getButtonNode(button);
    return node && node->getButton()->isTouchEnabled();
  }

  std::vector<engine::Scene*> changes;
};

TEST_F(FooterLayerTest, HomeButtonBuildsOneNewHomeScenePerTap) {
  MainScene* home = startHome();
  ASSERT_TRUE(tapFooter(home, "MainButton"));
  // During the fade no footer button and no home button takes a touch.
  for (const char* name : FooterLayer::BUTTON_NAMES) EXPECT_FALSE(touchable(home, name)) << name;
  tapFooter(home, "MainButton");
  tapFooter(home, "CardButton");
  ASSERT_TRUE(runUntilScene<MainScene>());
  ASSERT_TRUE(settle());
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_NE(changes[0], home);
  EXPECT_NE(dynamic_cast<MainScene*>(changes[0]), nullptr);
  // The new home runs its chain again, and its own footer is live.
  EXPECT_EQ(requestPaths(), (Paths{"notice/status", "notice/status"}));
  auto* fresh = runningScene<MainScene>();
  for (const char* name : FooterLayer::BUTTON_NAMES) EXPECT_TRUE(touchable(fresh, name)) << name;
}

// A target whose scene is not registered is logged and leaves the scene usable.
TEST_F(FooterLayerTest, TargetsNotRegisteredAreLoggedAndLeaveTheSceneUsable) {
  MainScene* home = startHome();
  SceneRouter::registerScene(SceneId::Shop, nullptr);
  ASSERT_TRUE(tapFooter(home, "ShopButton"));
  step(2);
  EXPECT_TRUE(logged("the scene of ShopButton is not built yet"));
  EXPECT_TRUE(touchable(home, "ShopButton"));
  step(60);
  AppRegistry::registerScenes();
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(runningScene<MainScene>(), home);
}

TEST_F(FooterLayerTest, OwnSceneChangesAlsoLockTheFooterAndBadgesFollowTheCount) {
  MainScene* home = startHome();
  home->setNumberMain(3);
  auto* badge = engine::NodeDriver::findNode(home->getFooter(), "FooterSprite/MainButton/Button/NewNumber");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->isVisible());
  home->setNumberMain(0);
  EXPECT_FALSE(badge->isVisible());
  home->setNumberMain(-1);
  EXPECT_FALSE(badge->isVisible());

  home->replaceScene(MainScene::create());
  for (const char* name : FooterLayer::BUTTON_NAMES) EXPECT_FALSE(touchable(home, name)) << name;
  ASSERT_TRUE(runUntilScene<MainScene>());
  ASSERT_TRUE(settle());
}

TEST_F(FooterLayerTest, FooterWithoutButtonsLoads) {
  auto* footer = GameCSLoader::createNode<FooterLayer*>(FooterLayer::NO_BUTTON_CSB_FILE_PATH);
  ASSERT_NE(footer, nullptr);
  for (const char* name : FooterLayer::BUTTON_NAMES) EXPECT_EQ(footer->getButtonNode(name), nullptr);
  footer->setEnabledTouchButton(false);
}

TEST_F(FooterLayerTest, EtcButtonOpensTheOtherMenu) {
  MainScene* home = startHome();
  ASSERT_TRUE(tapFooter(home, "EtcButton"));
  ASSERT_TRUE(runUntilScene<EtcMenuScene>());
  EXPECT_EQ(changes.size(), 1u);
  ASSERT_TRUE(settle());
}

TEST_F(FooterLayerTest, GachaButtonOpensTheGachaMenuOnItsFirstPack) {
  MainScene* home = startHome();
  ASSERT_TRUE(tapFooter(home, "GachaButton"));
  ASSERT_TRUE(runUntilScene<GachaMenuScene>());
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(runningScene<GachaMenuScene>()->getInitialPackId(), -1);
  ASSERT_TRUE(settle());
}
