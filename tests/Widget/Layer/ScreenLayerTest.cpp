/*
 * Loads the shipped title, header and background layers and checks what they show from the
 * player's data, the app version and their animations. Data is put into the shared managers before
 * a layer is loaded, because the layer fills its texts from there. Animations are moved on with
 * step, and the state is read between the steps. The last test loads whole folders of layouts and
 * searches the log for classes without a reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Core/SystemText.h"
#include "GameData/GameDataManager.h"
#include "Native/JavaActivity.h"
#include "UI/Text.h"
#include "Widget/Layer/BgMainLayer.h"
#include "Widget/Layer/BgPackOpenLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/Layer/TitleLayer.h"
#include "Widget/Card/ZoomCardImageViewNode.h"
#include "Widget/WidgetTest.h"

using engine::NodeDriver;

namespace {

// Gives null both when the path leads nowhere and when the node is not a text, since a dynamic
// cast of null stays null.
engine::ui::Text* textAt(engine::Node* root, const std::string& path) {
  return dynamic_cast<engine::ui::Text*>(NodeDriver::findNode(root, path));
}

}  // namespace

// The shipped title, header and background layers.
class ScreenLayerTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath("csbs");
    // The user data lives in a shared manager, so it is overwritten with a default object to keep
    // values from an earlier test out.
    UserData* user = GameDataManager::getInstance()->getUserData();
    *user = UserData();
  }
};

TEST_F(ScreenLayerTest, HeaderShowsThePlayerAndTheDeckCostColour) {
  UserData* user = GameDataManager::getInstance()->getUserData();
  user->setUserName("Alisa");
  user->setMedal(1234567);
  user->setGem(50);
  auto* header = load<HeaderLayer>(HeaderLayer::CSB_FILE_PATH);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(textAt(header, "HeaderSprite/NameText")->getString(), "Alisa");
  EXPECT_EQ(textAt(header, "HeaderSprite/MedalNumber")->getString(), "1,234,567");
  EXPECT_EQ(textAt(header, "HeaderSprite/JemNumber")->getString(), "50");
  // The menu header has no cost: setting one changes nothing.
  header->setTotalCost(51);
  EXPECT_EQ(NodeDriver::findNode(header, "HeaderSprite/CostNumber"), nullptr);

  // The same class with another layout: this one has a cost text, and setTotalCost now has
  // something to change.
  auto* deck = load<HeaderLayer>(HeaderLayer::CONSTRUCT_DECK_CSB_FILE_PATH);
  ASSERT_NE(deck, nullptr);
  engine::ui::Text* cost = textAt(deck, "HeaderSprite/CostNumber");
  ASSERT_NE(cost, nullptr);
  struct Row {
    int cost;
    engine::Color3B colour;
  };
  // The limit lies between the first two rows, 50 in white and 51 in red. The last row goes back
  // to 0 to show that the red is taken off again.
  for (const Row& row :
       {Row{50, engine::Color3B::WHITE}, Row{51, engine::Color3B::RED}, Row{0, engine::Color3B::WHITE}}) {
    deck->setTotalCost(row.cost);
    EXPECT_EQ(cost->getString(), std::to_string(row.cost));
    EXPECT_EQ(cost->getColor(), row.colour) << row.cost;
  }
}

TEST_F(ScreenLayerTest, TitleTakesTouchOnlyAfterItsAnimationAndShowsTheUserId) {
  engine::JavaActivity::getInstance()->setAppVersion("1.2.3");
  GameDataManager::getInstance()->getUserData()->setUserId("100000001");
  auto* title = load<TitleLayer>(TitleLayer::CSB_FILE_PATH);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(textAt(title, "UserIdText")->getString(), SystemText::getWithFormat("ST_MSG_INFO_USER_ID", "100000001"));
  EXPECT_EQ(textAt(title, "VersionText")->getString(), SystemText::getWithFormat("ST_MSG_INFO_VERSION", "1.2.3"));
  // An empty id clears the whole line, including the wording around the id.
  title->setUserId("");
  EXPECT_EQ(textAt(title, "UserIdText")->getString(), "");

  EXPECT_FALSE(title->isEndAnimation());
  // The animation is still running after 30 steps and has ended by 70, so its end is fixed to that
  // span and not to an exact step.
  step(30);
  EXPECT_FALSE(title->isEndAnimation());
  step(40);
  EXPECT_TRUE(title->isEndAnimation());

  title->hideNode();
  for (const char* name : {"StartText", "AnimeFinger", "DataButton", "CashButton"}) {
    EXPECT_FALSE(title->getChildByName(name)->isVisible()) << name;
  }
  EXPECT_TRUE(title->getChildByName("UserIdText")->isVisible());
  // The activity is shared between tests, so the version set above must not stay behind.
  engine::JavaActivity::getInstance()->restoreDefaults();
}

TEST_F(ScreenLayerTest, PackOpenReportsTheEndOfItsWayInOnce) {
  auto* layer = load<BgPackOpenLayer>(BgPackOpenLayer::CSB_FILE_PATH);
  ASSERT_NE(layer, nullptr);
  // Without a callback the animation just plays.
  layer->PlayAnimationIn();
  // Lets the first run finish before a callback is set, so that its end cannot be counted below.
  step(40);
  int finished = 0;
  layer->setAnimationFinishCallback([&finished] { ++finished; });
  layer->PlayAnimationIn();
  step(40);
  EXPECT_EQ(finished, 1);
  // Playing the way out, even twice, must leave the count at 1 although the callback is still set.
  layer->PlayAnimationOut();
  step(40);
  layer->PlayAnimationOut();
  step(40);
  EXPECT_EQ(finished, 1);
}

TEST_F(ScreenLayerTest, HomeBackgroundShowsTheFavouriteCardEnlarged) {
  auto* background = load<BgMainLayer>(BgMainLayer::CSB_FILE_PATH);
  ASSERT_NE(background, nullptr);
  ZoomCardImageViewNode* view = background->getFavoriteCardView();
  ASSERT_NE(view, nullptr);
  background->setFavoriteCardImage("TV01-001");
  EXPECT_EQ(view->getCardNo(), "TV01-001");
}

// The shipped layouts of the start-up, home, news and menu-base screens load, and every class they
// name has a reader.
TEST_F(ScreenLayerTest, ScreenLayoutsNameOnlyRegisteredClasses) {
  const std::filesystem::path root = std::filesystem::path(TARVO_RESOURCES_DIR) / "csbs";
  int loaded = 0;
  for (const char* dir :
       {"layer/bg", "layer/contents", "layer/footer", "layer/header", "layer/tutorial", "node/Anime"}) {
    // Looks at the entries directly inside the folder, not at deeper ones, and throws if the
    // folder does not exist.
    for (const auto& entry : std::filesystem::directory_iterator(root / dir)) {
      // The loader expects paths relative to csbs, which the fixture added as a search path.
      const std::string path = std::filesystem::relative(entry.path(), root).string();
      // Emptied for each file, so a "no reader" line can be pinned on the layout just loaded.
      logLines.clear();
      EXPECT_NE(GameCSLoader::createNode(path), nullptr) << path;
      EXPECT_FALSE(logged("no reader")) << path;
      ++loaded;
    }
  }
  EXPECT_NE(GameCSLoader::createNode("layer/window/LayerWindowInformation.csb"), nullptr);
  EXPECT_FALSE(logged("no reader"));
  // Without a minimum count, nearly empty folders would let the loop pass while checking almost
  // nothing.
  EXPECT_GT(loaded, 20);
}
