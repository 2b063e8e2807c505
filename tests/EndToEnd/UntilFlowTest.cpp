#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "EndToEnd/EndToEndFixture.h"

namespace {

struct Stop {
  const char* scene;
  // The scene the run's last line names: the target, or the scene being entered when the run ends as the
  // target is left (the default player taps on until its scene goes).
  const char* last;
};

void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.scene; }

class UntilFlowTest : public EndToEndFixture, public ::testing::WithParamInterface<Stop> {};

}  // namespace

// A run with --until S and the whole default player ends on the first arrival at S, with exit 0, for every
// scene of the tour: as it is entered (whatever an "on scene" block of S would do) unless the main steps wait
// for it, else once they have nothing left to do there or S is left. (The in-process world's first launch
// plays its canned player, so the new player's registration scene is left to the executables' test.)
TEST_P(UntilFlowTest, TheTourEndsAtTheFirstArrivalAtTheScene) {
  const std::string scene = GetParam().scene;
  ASSERT_EQ(play(scene, wholeDefaultPlayer(), 30000), engine::HostRun::EXIT_REACHED) << run->getFailure();
  std::vector<std::string> scenes;
  for (const auto& line : run->getLog())
    if (line.rfind("scene ", 0) == 0) scenes.push_back(line);
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes.back(), "scene " + scene);
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "scene " + scene), 1);
  const std::string last = run->getLog().back();
  EXPECT_EQ(last.substr(0, last.find(" after ")), std::string("running scene ") + GetParam().last);
}

INSTANTIATE_TEST_SUITE_P(
    Road, UntilFlowTest,
    ::testing::Values(Stop{"TitleScene", "TitleScene"}, Stop{"InformationStartScene", "InformationStartScene"},
                      Stop{"MainScene", "MainScene"}, Stop{"DuelModeSelectScene", "DuelModeSelectScene"},
                      Stop{"DeckSelectScene", "DeckSelectScene"}, Stop{"PreDuelLoadingScene", "PreDuelLoadingScene"},
                      Stop{"DuelScene", "DuelScene"}, Stop{"GachaMenuScene", "GachaMenuScene"},
                      Stop{"PackOpenScene", "GachaMenuScene"}, Stop{"InformationScene", "InformationScene"},
                      Stop{"ShopMenuScene", "ShopMenuScene"}, Stop{"PresentBoxScene", "PresentBoxScene"},
                      Stop{"FriendScene", "FriendScene"}, Stop{"FriendSearchScene", "FriendSearchScene"},
                      Stop{"RankingScene", "RankingScene"}, Stop{"MissionScene", "MissionScene"},
                      Stop{"EtcMenuScene", "EtcMenuScene"}, Stop{"HelpScene", "HelpScene"},
                      Stop{"RuleScene", "RuleScene"}, Stop{"CardMenuScene", "CardMenuScene"},
                      Stop{"CardHolderScene", "CardHolderScene"}, Stop{"GrowCardScene", "GrowCardScene"},
                      Stop{"ResolutionCardScene", "ResolutionCardScene"}, Stop{"CollectionScene", "CollectionScene"},
                      Stop{"AllCardScene", "AllCardScene"}, Stop{"DeckEditScene", "DeckEditScene"},
                      Stop{"DeckEditCardSelectScene", "DeckEditScene"}),
    [](const ::testing::TestParamInfo<Stop>& info) { return std::string(info.param.scene); });
