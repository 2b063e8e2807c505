#include <algorithm>
#include <string>
#include <vector>

#include "EndToEnd/EndToEndFixture.h"

namespace {

using Lines = std::vector<std::string>;

class CardFlowTest : public EndToEndFixture {};

// ./run.sh's card tour: the holder locks a card and frees it again, growth merges one copy, the
// exchange gives one up, the collection changes the favourite, all cards open from the gacha menu.
TEST_F(CardFlowTest, TheDefaultPlayerGoesRoundTheCardScreens) {
  ASSERT_EQ(play("", wholeDefaultPlayer(), 60000), engine::HostRun::EXIT_REACHED) << run->getFailure();
  std::vector<int> locks;
  Lines cards;
  for (const auto& request : server->requests()) {
    if (request.path == "card/lock") locks.push_back(static_cast<int>(request.decoded["lock"].asInt()));
    if (request.path.rfind("card/", 0) == 0 || request.path == "user/set_favorite_card") cards.push_back(request.path);
  }
  // The gacha's opening locks nothing here: both locks are the holder's.
  EXPECT_EQ(locks, (std::vector<int>{1, 0}));
  EXPECT_EQ(cards, (Lines{"card/lock", "card/lock", "card/up_max_level_by_unify", "card/exchange_exp",
                          "user/set_favorite_card"}));
  const Lines screens = this->screens();
  for (const char* scene : {"CardMenuScene", "CardHolderScene", "GrowCardScene", "ResolutionCardScene",
                            "CollectionScene", "AllCardScene"}) {
    EXPECT_NE(std::find(screens.begin(), screens.end(), std::string("scene ") + scene), screens.end()) << scene;
  }
  const Lines& log = run->getLog();
  EXPECT_NE(std::find_if(log.begin(), log.end(),
                         [](const std::string& line) {
                           return line.find("window MessageWindowLayer opened: カード1枚とEXPを交換しました。") !=
                                  std::string::npos;
                         }),
            log.end());
  EXPECT_TRUE(server->problems().empty());
}

}  // namespace
