#include <algorithm>
#include <string>
#include <vector>

#include "EndToEnd/EndToEndFixture.h"

namespace {

class UntilFlowTest : public EndToEndFixture, public ::testing::WithParamInterface<const char*> {};

}  // namespace

// A run with --until S and the whole default player ends on the first arrival at S, with exit 0, for every
// scene of the tour: those its main steps wait for, those only an "on scene" block plays, and those it
// leaves by a tap that repeats until the scene goes. (The in-process world's first launch plays its canned
// player, so the new player's registration scene is left to the executables' test.)
TEST_P(UntilFlowTest, TheTourEndsAtTheFirstArrivalAtTheScene) {
  const std::string scene = GetParam();
  ASSERT_EQ(play(scene, wholeDefaultPlayer(), 30000), engine::HostRun::EXIT_REACHED) << run->getFailure();
  std::vector<std::string> scenes;
  for (const auto& line : run->getLog())
    if (line.rfind("scene ", 0) == 0) scenes.push_back(line);
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes.back(), "scene " + scene);
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "scene " + scene), 1);
}

INSTANTIATE_TEST_SUITE_P(Road, UntilFlowTest,
                         ::testing::Values("TitleScene", "InformationStartScene", "MainScene", "DuelModeSelectScene",
                                           "DeckSelectScene", "PreDuelLoadingScene", "DuelScene", "GachaMenuScene",
                                           "PackOpenScene", "InformationScene", "ShopMenuScene", "PresentBoxScene",
                                           "FriendScene", "FriendSearchScene", "RankingScene", "MissionScene",
                                           "EtcMenuScene", "HelpScene", "RuleScene", "CardMenuScene", "CardHolderScene",
                                           "GrowCardScene", "ResolutionCardScene", "CollectionScene", "AllCardScene",
                                           "DeckEditScene", "DeckEditCardSelectScene"));
