#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EndToEnd/EndToEndFixture.h"
#include "GameData/CardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/DeckData.h"

namespace {

using Lines = std::vector<std::string>;

class DeckEditFlowTest : public EndToEndFixture {};

// ./run.sh's deck stop: deck selection opens the editor on the canned deck; its card goes to the middle
// row, a second card comes from the picker and the two are swapped; the decision moves them to the top
// row, the orders are set the other way round and the deck is saved, kept by the server and locally.
TEST_F(DeckEditFlowTest, TheDefaultPlayerRebuildsTheCannedDeckAndSavesIt) {
  ASSERT_EQ(play("", wholeDefaultPlayer(), 60000), engine::HostRun::EXIT_REACHED) << run->getFailure();
  const Lines screens = this->screens();
  const auto editor = std::find(screens.begin(), screens.end(), "scene DeckEditScene");
  ASSERT_NE(editor, screens.end());
  Lines scenes;
  for (auto it = editor; it != screens.end(); ++it) {
    if (it->rfind("scene ", 0) == 0) scenes.push_back(*it);
  }
  ASSERT_GE(scenes.size(), 5u);
  EXPECT_EQ(Lines(scenes.begin(), scenes.begin() + 5),
            (Lines{"scene DeckEditScene", "scene DeckEditCardSelectScene", "scene DeckEditScene",
                   "scene DeckSelectScene", "scene MainScene"}));

  std::vector<testserver::Value> saves;
  for (const auto& request : server->requests()) {
    if (request.path == "deck/save") saves.push_back(request.decoded);
  }
  ASSERT_EQ(saves.size(), 1u);
  const testserver::Value& sent = saves[0];
  EXPECT_EQ(sent["deck_id"].asInt(), 1);
  EXPECT_EQ(sent["name"].asString(), "デッキ1");
  // slot -> (card id, order): the canned card 1 and the picker's first free card, card 2.
  std::map<int, std::pair<int, int>> cards;
  for (const testserver::Value& card : sent["card"].items()) {
    cards[static_cast<int>(card["seq_no"].asInt())] = {static_cast<int>(card["card_id"].asInt()),
                                                        static_cast<int>(card["order"].asInt())};
  }
  EXPECT_EQ(cards, (std::map<int, std::pair<int, int>>{{0, {1, 2}}, {1, {2, 1}}}));

  // The server keeps the deck for the next sync, and the device kept it too.
  testserver::RecordedRequest ask;
  ask.decoded = testserver::Value::map({{"table", "user_deck_card"}, {"page", 0}});
  const testserver::Reply kept = server->handler("master_data/get_latest_data")(ask);
  EXPECT_EQ(kept.fields["user_deck_card"].items().size(), 2u);
  std::unique_ptr<DeckData> local(ClientDatabaseManager::getInstance()->getDeck(1));
  ASSERT_NE(local, nullptr);
  ASSERT_NE(local->getCharacter(0), nullptr);
  ASSERT_NE(local->getCharacter(1), nullptr);
  EXPECT_EQ(local->getCharacter(0)->getCardId(), 1);
  EXPECT_EQ(local->getCharacter(1)->getCardId(), 2);
  EXPECT_EQ(local->getOrder(0), 2);
  EXPECT_EQ(local->getOrder(1), 1);
  EXPECT_TRUE(server->problems().empty());
}

}  // namespace
