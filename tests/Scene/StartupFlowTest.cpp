/*
 * Takes a returning player from the title to home and checks the exact API calls, the loaded user
 * data and the help window left open.
 */
#include <string>

#include "GameData/GameDataManager.h"
#include "Scene/MainScene.h"
#include "Scene/SceneTest.h"
#include "Widget/HelpWindowLayer.h"

namespace {

class StartupFlowTest : public SceneTest {};

}  // namespace

TEST_F(StartupFlowTest, ReturningPlayerGoesFromTheTitleToHome) {
  makeReturningPlayer();
  TitleScene* title = startTitle();
  // Touches before the title animation has ended are not taken.
  engine::NodeDriver::tapAt(engine::Vec2(320, 568));
  step(5);
  EXPECT_TRUE(title->isWaitingForTouch());
  // Checked before the accepted touch, so any request started by the early tap would be seen here.
  EXPECT_TRUE(requestPaths().empty());

  touchTitle(title);
  EXPECT_FALSE(title->isWaitingForTouch());
  ASSERT_TRUE(runUntilScene<MainScene>());
  ASSERT_TRUE(settle());

  EXPECT_EQ(requestPaths(), (Paths{"session/init", "user/get", "master_data/check_update", "matching/check_battle",
                                   "notice/status", "help/check"}));
  const UserData* user = GameDataManager::getInstance()->getUserData();
  EXPECT_EQ(user->getUserName(), "テスト");
  EXPECT_EQ(user->getTutorialStep(), TUTORIAL_STEP_FINISHED);
  // The home help page is the one window open.
  ASSERT_EQ(openWindows().size(), 1u);
  EXPECT_NE(dynamic_cast<HelpWindowLayer*>(openWindows()[0]), nullptr);
}
