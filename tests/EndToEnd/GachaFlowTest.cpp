#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EndToEnd/EndToEndFixture.h"
#include "GameData/CardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/UserData.h"

namespace {

using Lines = std::vector<std::string>;

class GachaFlowTest : public EndToEndFixture {};

int count(const Lines& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// ./run.sh's run for a new player: home, the footer's gacha button, one draw of ten, the opening of
// every card, back to the gacha menu on the same pack, home.
TEST_F(GachaFlowTest, TheDefaultPlayerDrawsTenCardsAndComesBackHome) {
  ASSERT_EQ(play("", defaultPlayerUntilHome(3), 40000), engine::HostRun::EXIT_REACHED) << run->getFailure();
  const Lines paths = requestPaths();
  const auto draw = std::find(paths.begin(), paths.end(), "pack/is_available");
  ASSERT_NE(draw, paths.end());
  ASSERT_NE(draw + 1, paths.end());
  EXPECT_EQ(*(draw + 1), "pack/exchange");
  // The card tour later opens all cards from the gacha menu and comes back: two visits more each time.
  const int allCards = count(this->screens(), "scene AllCardScene");
  EXPECT_EQ(count(paths, "pack/getlist"), 2 + 2 * allCards);
  EXPECT_EQ(server->requests()[draw - paths.begin()].decoded["offer_id"].asInt(), 1);

  const Lines screens = this->screens();
  EXPECT_EQ(count(screens, "scene GachaMenuScene"), 2 + 2 * allCards);
  EXPECT_EQ(count(screens, "scene PackOpenScene"), 1);
  EXPECT_EQ(count(screens, "window OpenPackWindowLayer opened"), 10);
  EXPECT_EQ(run->getLog().back().rfind("running scene MainScene after ", 0), 0u) << run->getLog().back();
  EXPECT_TRUE(server->problems().empty());

  // The draw landed in the local database: card 1 five times on one held, card 3 once; the gems paid.
  // The card tour then merges and exchanges copies of card 1, one each.
  std::unique_ptr<CardData> first(ClientDatabaseManager::getInstance()->getHoldCard(1, 1));
  std::unique_ptr<CardData> rare(ClientDatabaseManager::getInstance()->getHoldCard(3, 1));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(rare, nullptr);
  EXPECT_EQ(first->getHoldCount(), 6 - count(paths, "card/up_max_level_by_unify") - count(paths, "card/exchange_exp"));
  EXPECT_EQ(rare->getHoldCount(), 1);
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getGem(), 20);
}

}  // namespace
