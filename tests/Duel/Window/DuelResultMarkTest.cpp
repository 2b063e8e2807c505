/*
 * Builds the result window for both window types and both winners and checks which sprite frame
 * each player's panel shows. The sheet is loaded into the shared cache first, because the
 * comparison is by pointer: the window must show the very frame object the cache returns for that
 * name.
 */
#include <gtest/gtest.h>

#include <string>

#include "Duel/DuelScreenFixture.h"
#include "Duel/Window/DuelResultWindow.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameData/UserDataLite.h"

// The result window says who won first of all: each player's panel shows the won or the lost mark of the
// duel's sheet.
TEST_F(DuelScreenTest, ResultPanelsShowTheWonAndLostMarks) {
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile(std::string(TARVO_RESOURCES_DIR) + "/images/parts/match/SS_ui_match.plist");
  engine::SpriteFrame* won = frames->getSpriteFrameByName("images/parts/match/result_1.png");
  engine::SpriteFrame* lost = frames->getSpriteFrameByName("images/parts/match/result_2.png");
  ASSERT_NE(won, nullptr);
  ASSERT_NE(lost, nullptr);
  UserDataLite home("u1", "プレイヤー", 12, -1, -1);
  UserDataLite away("u2", "ライバル", 4, -1, -1);
  for (auto type : {DuelResultWindow::WINDOW_TYPE_FREE, DuelResultWindow::WINDOW_TYPE_RANK}) {
    for (auto winner : {DuelResultWindow::WINNER_HOME, DuelResultWindow::WINNER_AWAY}) {
      SCOPED_TRACE(std::to_string(type) + " " + std::to_string(winner));
      DuelResultWindow window(type, winner, &home, &away, 0, "", 0);
      engine::Node* root = window.getDisplayObject();
      // Walks down by child name and gives null as soon as one step is missing. A hidden sprite
      // counts as null too, and since won and lost are asserted non-null, neither case can pass as
      // a match.
      auto mark = [root](const char* panel) {
        engine::Node* window = root->getChildByName("Window");
        engine::Node* user = window ? window->getChildByName(panel) : nullptr;
        engine::Node* serial = user ? user->getChildByName("ResultSerial") : nullptr;
        auto* sprite = serial ? dynamic_cast<engine::Sprite*>(serial->getChildByName("Sprite")) : nullptr;
        return sprite && sprite->isVisible() ? sprite->getSpriteFrame() : nullptr;
      };
      const bool homeWon = winner == DuelResultWindow::WINNER_HOME;
      EXPECT_EQ(mark("HomeUser"), homeWon ? won : lost);
      EXPECT_EQ(mark("AwayUser"), homeWon ? lost : won);
    }
  }
}
