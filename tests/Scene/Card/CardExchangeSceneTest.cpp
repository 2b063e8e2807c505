/*
 * Drives the card exchange scene by tapping its buttons against a test server, then checks the
 * windows, the player's exp, the scene's cards and the local database. A test describes what the
 * player holds in a cardworld::World, and open() writes it to storage before the scene is created,
 * so the scene builds from that data. tryExchange() goes as far as the check window or a refusal;
 * a test that wants the exchange itself then taps OkButton, which sends the request to the handler
 * set up beforehand. The handlers count their calls in `exchanges`, so a test can tell that one
 * tap made one request.
 */
#include <memory>
#include <string>
#include <vector>

#include "Core/SystemText.h"
#include "GameData/CardData.h"
#include "GameData/GameDataManager.h"
#include "Scene/CardWorld.h"
#include "Scene/Card/ResolutionCardScene.h"
#include "Scene/SceneTest.h"
#include "Widget/Kit/BaseSwitchNode.h"
#include "Widget/Card/CardResolutionWindowLayer.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/List/VarkeCardListItemButtonNode.h"

using testserver::RecordedRequest;
using testserver::Reply;
using testserver::Value;

namespace {

class CardExchangeSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    mountDataServerOnApi();
    makeReturningPlayer();
    // Marks this help as seen before a scene opens. A test that wipes storage has to mark it
    // again, as the rule table below does.
    markHelpSeen(10000011);
  }

  // Storage and session have to be ready before create(). The call returns once isBuilding() is
  // false, because cellOf() searches a finished grid. The checks are EXPECT and not ASSERT, since
  // a fatal gtest assertion cannot be used in a function that returns a value.
  ResolutionCardScene* open(const cardworld::World& world) {
    cardworld::fill(world);
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    ResolutionCardScene* scene = ResolutionCardScene::create();
    EXPECT_NE(scene, nullptr);
    engine::Director::getInstance()->replaceScene(scene);
    EXPECT_TRUE(settle());
    EXPECT_TRUE(runUntil([scene] { return !scene->isBuilding(); }));
    return scene;
  }

  // The server's answer to one exchange: the exp after it and the copies left.
  void answer(int exp, int cardId, int left, bool withResult = true) {
    // The handler runs long after answer() has returned, so the numbers are captured by copy;
    // `exchanges` is reached through the fixture pointer.
    server->setHandler("card/exchange_exp", [=](const RecordedRequest& req) {
      ++exchanges;
      const Value& entry = req.decoded["cards"].items().at(0);
      EXPECT_EQ(entry["card_id"].asInt(), cardId);
      EXPECT_EQ(entry["count"].asInt(), 1);
      Value result = Value::array();
      // Without a result the array stays empty, but exp and user_card_state below still carry the
      // new values. That lets a test check that those two alone change nothing.
      if (withResult) result.items().push_back(Value::map({{"card_id", cardId}, {"subspecies_no", 0}, {"count", left}}));
      Value state = Value::map({{"card_id", std::to_string(cardId)}, {"subspecies_no", "0"},
                                {"count", std::to_string(left)}, {"is_lock", "0"},
                                {"regist_date", cardworld::date()}, {"update_date", cardworld::date()}});
      return Reply::ok(Value::map({{"exp", exp}, {"result", result}, {"user_card_state", Value::array({state})},
                                   {"user_item", Value::array()}}));
    });
  }

  // The grid holds either character or Varke cells, so both casts are tried and the one that does
  // not fit gives null. The match is by card id alone, and nullptr means the card is not in the
  // grid.
  static engine::Node* cellOf(ResolutionCardScene* scene, int cardId) {
    for (engine::Node* node : scene->getGrid()->getContentList()) {
      auto* chara = dynamic_cast<CharaCardListItemButtonNode*>(node);
      auto* varke = dynamic_cast<VarkeCardListItemButtonNode*>(node);
      if (chara && chara->getCardId() == cardId) return node;
      if (varke && varke->getCard()->getCardId() == cardId) return node;
    }
    return nullptr;
  }

  // Taps the card's cell and the exchange button; "" when the check window asks, else the message.
  std::string tryExchange(ResolutionCardScene* scene, int cardId, bool varke = false) {
    // A step that fails returns a marker in angle brackets, so a broken tap can be confused
    // neither with "" nor with a refusal text.
    engine::Node* cell = cellOf(scene, cardId);
    if (!cell || !engine::NodeDriver::tapNode(cell->getChildByName("Button"))) return "<no cell>";
    CardResolutionWindowLayer* window = varke ? scene->getVarkeWindow() : scene->getCharacterWindow();
    if (!tapWindowButton(window, "ResolutionButton")) return "<no window>";
    // Gives the window that the tap opens time to appear before it is looked up.
    step(30);
    if (openWindowOf<CheckWindowLayer>()) return "";
    return openWindowOf<MessageWindowLayer>() ? windowText(scene->getMessageWindow()) : "<nothing>";
  }

  // `kinds` held character kinds, card 1 first (held `copies`, in the deck when asked).
  static cardworld::World characters(int kinds, int copies, bool locked, bool inDeck) {
    // Kinds are counted by card id: characters(21, 1, ...) holds ids 1 to 21. The copies, the lock
    // and the deck place apply to card 1 alone, the card the tests exchange.
    cardworld::World world;
    world.cards.push_back({1, 0, 1, copies});
    world.cards.back().locked = locked;
    for (int id = 2; id <= kinds; ++id) world.cards.push_back({id});
    if (inDeck) world.deck = {{1, 0}};
    return world;
  }

  int exchanges = 0;
};

}  // namespace

// The cases come in pairs around each limit. The last copy of a character goes with 21 kinds held
// and stays with 20; for Varke cards the pair is 3 and 2. A spare copy is free of the deck and
// kinds rules (5 kinds, 2 copies, in the deck: allowed) but not of the lock. The card that is both
// locked and the last copy of a deck card must show the lock text.
TEST_F(CardExchangeSceneTest, TheFirstRuleThatAppliesRefusesTheExchange) {
  const std::string lock = SystemText::get("ST_MSG_EXCHANGE_LOCK_CARD");
  const std::string deck = SystemText::get("ST_MSG_EXCHANGE_DECK_IN_CARD");
  const std::string lower = SystemText::get("ST_MSG_EXCHANGE_LOWER_LIMIT");
  struct Case {
    const char* name;
    cardworld::World world;
    bool varke;
    std::string shown;  // "": the check window asks
  };
  cardworld::World varke3;
  cardworld::World varke2;
  // Card 51 has one copy and the other two have two each, so the limit is tested on the three
  // kinds and not on the five copies.
  for (int id = 51; id <= 53; ++id) varke3.cards.push_back({id, 0, 1, id == 51 ? 1 : 2, true});
  for (int id = 51; id <= 52; ++id) varke2.cards.push_back({id, 0, 1, 1, true});
  const Case cases[] = {
      {"21 character kinds: the last copy goes", characters(21, 1, false, false), false, ""},
      {"20 character kinds: kept", characters(20, 1, false, false), false, lower},
      {"a second copy of a deck card goes", characters(5, 2, false, true), false, ""},
      {"the last copy of a deck card stays, whatever the kinds", characters(30, 1, false, true), false, deck},
      {"a lock comes first", characters(30, 1, true, true), false, lock},
      {"a locked spare copy", characters(30, 3, true, false), false, lock},
      {"3 Varke kinds: the last copy goes", varke3, true, ""},
      {"2 Varke kinds: kept", varke2, true, lower},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cards left from the case before would add to the kinds counted in this one.
    wipeStorage();
    markHelpSeen(10000011);
    ResolutionCardScene* scene = open(c.world);
    // The checkbox switches the grid to the Varke cards and rebuilds it, so card 51 can be looked
    // up only after that build ends.
    if (c.varke) {
      ASSERT_TRUE(engine::NodeDriver::tap(scene->getSwitchCard(), "CheckBox"));
      ASSERT_TRUE(runUntil([scene] { return !scene->isBuilding(); }));
    }
    EXPECT_EQ(tryExchange(scene, c.varke ? 51 : 1, c.varke), c.shown);
    ASSERT_TRUE(settle());
  }
  EXPECT_EQ(exchanges, 0);
}

// The result says the exp actually gained (the difference of the player's exp) and the copies left.
TEST_F(CardExchangeSceneTest, AnExchangeShowsTheGainedExpAndTheCopiesLeft) {
  // The answer carries the new total and not the gain: from 70 to 95 the message must say 25, with
  // 2 of the 3 copies left.
  GameDataManager::getInstance()->getUserData()->setExp(70);
  answer(95, 1, 2);
  ResolutionCardScene* scene = open(characters(3, 3, false, false));
  ASSERT_EQ(tryExchange(scene, 1), "");
  ASSERT_TRUE(tapWindowButton(scene->getCheckWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(exchanges, 1);
  EXPECT_EQ(windowText(scene->getMessageWindow()), SystemText::getWithFormat("ST_MSG_RESULT_EXP_EXCHANGE", 25, 2));
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getExp(), 95);
  EXPECT_EQ(scene->getCharacterCards().front()->getHoldCount(), 2);
  // The exchange window stays open for the next copy.
  EXPECT_EQ(scene->getCharacterWindow()->getState(), BaseWindowNode::STATE_OPENED);
}

// The last held card of a pack: once the result is closed the packs are read again and the first one
// still held is shown.
TEST_F(CardExchangeSceneTest, TheLastCardOfAPackTakesThePackAway) {
  // With 22 kinds the last copy of card 1 may go, as 21 stay held. Card 1 is moved to pack 2
  // alone, so exchanging it empties that pack.
  cardworld::World world = characters(22, 1, false, false);
  world.packs = {1, 2};
  world.cards.front().pack = 2;
  // Stored before the scene exists, so that it opens on pack 2 and card 1 has a cell to tap.
  ClientDatabaseManager::getInstance()->setCardListPackId(CARD_LIST_EXCHANGE, 2);
  answer(10, 1, 0);
  ResolutionCardScene* scene = open(world);
  ASSERT_EQ(scene->getSelectedPackId(), 2);
  ASSERT_EQ(tryExchange(scene, 1), "");
  ASSERT_TRUE(tapWindowButton(scene->getCheckWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  // The count of kinds drops while the result is still open; the packs are checked after it
  // closes.
  EXPECT_EQ(scene->getCharacterKinds(), 21);
  ASSERT_TRUE(tapWindowButton(scene->getMessageWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  // Closing the result rebuilds the grid for pack 1, so the cells are looked up after that build.
  ASSERT_TRUE(runUntil([scene] { return !scene->isBuilding(); }));
  EXPECT_EQ(scene->getPacks().size(), 1u);
  EXPECT_EQ(scene->getSelectedPackId(), 1);
  EXPECT_NE(cellOf(scene, 2), nullptr);
  EXPECT_EQ(cellOf(scene, 1), nullptr);
  EXPECT_EQ(scene->getCharacterWindow()->getState(), BaseWindowNode::STATE_CLOSED);
}

// An answer without the copies left is not believed: exp, counts and the database stay.
TEST_F(CardExchangeSceneTest, AnAnswerWithoutAResultChangesNothing) {
  GameDataManager::getInstance()->getUserData()->setExp(70);
  // The answer still says exp 95 and a state row with 0 copies; just the result entry is left out.
  answer(95, 1, 0, false);
  ResolutionCardScene* scene = open(characters(3, 3, false, false));
  ASSERT_EQ(tryExchange(scene, 1), "");
  ASSERT_TRUE(tapWindowButton(scene->getCheckWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(exchanges, 1);
  EXPECT_EQ(windowText(scene->getMessageWindow()), SystemText::get("ST_ERROR_NETWORK_UNKNOWN"));
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getExp(), 70);
  EXPECT_EQ(scene->getCharacterCards().front()->getHoldCount(), 3);
  // Reads the card again from the database, as the scene's own list could be right while the
  // stored row is not. The caller owns the returned card.
  std::unique_ptr<CardData> stored(ClientDatabaseManager::getInstance()->getHoldCard(1, 0));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->getHoldCount(), 3);
}

// A refused exchange shows the server's message; the exp, the copies and the database stay.
TEST_F(CardExchangeSceneTest, ARefusedExchangeShowsTheServersMessage) {
  GameDataManager::getInstance()->getUserData()->setExp(70);
  server->setHandler("card/exchange_exp", [this](const RecordedRequest& req) {
    ++exchanges;
    const Value& entry = req.decoded["cards"].items().at(0);
    EXPECT_EQ(entry["card_id"].asInt(), 1);
    EXPECT_EQ(entry["subspecies_no"].asInt(), 0);
    EXPECT_EQ(entry["count"].asInt(), 1);
    // The reply's own text is "no", yet the window is expected to show a full sentence instead of
    // it.
    return Reply::error(-911, "no");
  });
  ResolutionCardScene* scene = open(characters(3, 3, false, false));
  ASSERT_EQ(tryExchange(scene, 1), "");
  ASSERT_TRUE(tapWindowButton(scene->getCheckWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(exchanges, 1);
  EXPECT_EQ(openWindowOf<MessageWindowLayer>(), scene->getMessageWindow());
  EXPECT_EQ(windowText(scene->getMessageWindow()),
            "カードの付与に失敗しました。誠にお手数ですが、サポートへの連絡をお願いします。");
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getExp(), 70);
  EXPECT_EQ(scene->getCharacterCards().front()->getHoldCount(), 3);
  std::unique_ptr<CardData> stored(ClientDatabaseManager::getInstance()->getHoldCard(1, 0));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->getHoldCount(), 3);
  // Closing the message leaves the exchange window for another try.
  ASSERT_TRUE(tapWindowButton(scene->getMessageWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(scene->getCharacterWindow()->getState(), BaseWindowNode::STATE_OPENED);
}
