#include <algorithm>
#include <string>
#include <vector>

#include "EndToEnd/EndToEndFixture.h"
#include "GameData/GameDataManager.h"
#include "GameData/UserData.h"

namespace {

using Lines = std::vector<std::string>;

class HomeMenusFlowTest : public EndToEndFixture {
 protected:
  // The requests from the first one of that path on.
  Lines requestsFrom(const std::string& first) const {
    const Lines all = requestPaths();
    const auto at = std::find(all.begin(), all.end(), first);
    return Lines(at, all.end());
  }
};

}  // namespace

// The whole default player: home, then the present box, friends and friend search, the ranking (through
// the duel mode selection) and the missions,
// each entered from home through the host and left back to it.
TEST_F(HomeMenusFlowTest, TheDefaultPlayerGoesThroughHomesMenus) {
  ASSERT_EQ(play("", defaultPlayerUntilHome(8), 60000), engine::HostRun::EXIT_REACHED) << run->getFailure();
  Lines menus;
  for (const std::string& path : requestsFrom("present/getlist")) {
    if (path != "help/check" && path != "notice/status") menus.push_back(path);
  }
  EXPECT_EQ(menus, (Lines{"present/getlist", "present/confirm",
                          // a mail, one present, all presents, the important mail
                          "present/receive", "present/receive", "present/receive", "present/receive",
                          "friend/get", "friend/get_request", "friend/accept", "friend/get_request", "friend/get",
                          "friend/search", "friend/request", "friend/get", "friend/get_request",
                          "matching/getmode", "ranking/getlist", "matching/getmode", "mission/getlist"}));
  Lines scenes;
  for (const std::string& line : screens()) {
    if (line.rfind("scene ", 0) == 0) scenes.push_back(line);
  }
  const Lines tail(std::find(scenes.begin(), scenes.end(), "scene PresentBoxScene"), scenes.end());
  EXPECT_EQ(tail, (Lines{"scene PresentBoxScene", "scene MainScene", "scene FriendScene", "scene FriendSearchScene",
                         "scene FriendScene", "scene MainScene", "scene DuelModeSelectScene", "scene RankingScene",
                         "scene DuelModeSelectScene", "scene MainScene", "scene MissionScene", "scene MainScene"}));
  // The balances the received presents left: three times 100 medals on top of 100.
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getMedal(), 400);
  EXPECT_EQ(run->getLog().back().rfind("running scene MainScene after ", 0), 0u) << run->getLog().back();
  EXPECT_TRUE(server->problems().empty());
}
