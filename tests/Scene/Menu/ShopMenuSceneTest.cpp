/*
 * Runs the shop scene against a loopback server and checks its rows, detail window and medals
 * before and after a purchase. A test first sets the answers for shop/getlist and shop/purchase
 * and the player's medals, since startScene requests the list at once and returns only when
 * everything has settled. openRow then brings up the detail window of a row and buy goes through
 * the exchange and its confirmation. The result is read from the node tree and from the user data
 * that the scene shares through GameDataManager.
 */
#include <string>
#include <vector>

#include "GameData/Database/ClientDatabaseManager.h"
#include "Scene/Home/MainScene.h"
#include "Scene/SceneTest.h"
#include "Scene/Menu/ShopMenuScene.h"
#include "UI/Button.h"
#include "UI/ScrollView.h"
#include "Widget/Window/ArticleWindowLayer.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Layer/FooterLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"

using testserver::RecordedRequest;
using testserver::Reply;
using testserver::Value;

namespace {

// One entry of the shop/getlist answer. The stock left is limit minus count, and a limit of 0 or
// below means unlimited. set_id and order repeat the id, so goods 1 and 2 are expected in rows 0
// and 1.
Value goods(int id, int price, int limit, int count) {
  return Value::map({{"goods_id", id},
                     {"icon", "item_001"},
                     {"name", "商品" + std::to_string(id)},
                     {"explain", "説明"},
                     {"set_id", id},
                     {"price", price},
                     {"order", id},
                     {"start", "2016-03-01 00:00:00"},
                     {"finish", "2099-12-31 23:59:59"},
                     {"day_of_week", 0},
                     {"limit", limit},
                     {"count", count}});
}

// The answer to shop/purchase: medal is the balance after the purchase, not the price, and limit
// and count are the new stock figures of the goods. The three user arrays stay empty because these
// tests look only at medals and stock.
Value purchased(int id, int medal, int limit, int count) {
  return Value::map({{"goods_id", id},
                     {"medal", medal},
                     {"limit", limit},
                     {"count", count},
                     {"user_card_growth", Value::array()},
                     {"user_card_state", Value::array()},
                     {"user_item", Value::array()}});
}

class ShopMenuSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    // Has to come first: it creates the server that makeReturningPlayer puts a handler on, and it
    // wipes the storage and client database that the next two calls write to.
    SceneTest::SetUp();
    makeReturningPlayer();
    markHelpSeen(10000014);
  }

  void offer(std::vector<Value> items) {
    // The list is captured by copy because the handler is called long after offer has returned.
    server->setHandler("shop/getlist", [items](const RecordedRequest&) {
      return Reply::ok(Value::map({{"items", Value::array(items)}}));
    });
  }

  // The row in cell (row, 0), tagged row * 100.
  static engine::Node* rowNode(ShopMenuScene* shop, int row) {
    return shop->getListView()->getScrollArea()->getChildByTag(row * 100);
  }

  static std::string restText(ShopMenuScene* shop, int row) {
    engine::Node* node = rowNode(shop, row);
    // A missing text node gives "<no text>", so a test expecting "" for unlimited goods proves
    // that the node exists and is blank.
    auto* text = dynamic_cast<engine::ui::Text*>(engine::NodeDriver::findNode(node, "Button/RestText"));
    return text ? text->getString() : "<no text>";
  }

  static bool exchangeEnabled(ShopMenuScene* shop) {
    // A button that cannot be found counts as disabled, so an EXPECT_FALSE on this result does not
    // prove that the button is there.
    auto* button = dynamic_cast<engine::ui::Button*>(
        engine::NodeDriver::findNode(shop->getArticleWindow(), "Window/ExchangeButton/Button"));
    return button && button->isTouchEnabled() && button->isBright();
  }

  // Taps row `row`, waits for the detail window and taps its exchange button.
  void openRow(ShopMenuScene* shop, int row) {
    engine::Node* node = rowNode(shop, row);
    // A failed ASSERT leaves only this helper, not the calling test, which carries on with its
    // next line. ASSERT also requires the function to return void.
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(engine::NodeDriver::tapNode(node->getChildByName("Button")));
    ASSERT_TRUE(runUntil([shop] { return shop->getArticleWindow()->getState() == BaseWindowNode::STATE_OPENED; }));
  }

  // Needs the detail window already opened by openRow. tapWindowButton waits for each window to
  // finish opening, and settle then lets the purchase answer arrive and its result window appear.
  void buy(ShopMenuScene* shop) {
    ASSERT_TRUE(tapWindowButton(shop->getArticleWindow(), "ExchangeButton"));
    ASSERT_TRUE(tapWindowButton(shop->getCheckWindow(), "OkButton"));
    ASSERT_TRUE(settle());
  }

  static int medals() { return GameDataManager::getInstance()->getUserData()->getMedal(); }
};

}  // namespace

TEST_F(ShopMenuSceneTest, RowsShowTheStockLeftOnlyForLimitedGoods) {
  offer({goods(1, 30, 0, 5), goods(2, 20, 3, 2), goods(3, 10, -1, 0)});
  auto* shop = startScene<ShopMenuScene>();
  // Compares the whole sequence of requests, so a second fetch of the list would fail here too.
  EXPECT_EQ(requestPaths(), Paths{"shop/getlist"});
  ASSERT_EQ(shop->getListView()->getContentList().size(), 3u);
  EXPECT_EQ(shop->getListView()->getCellLayoutSize().height, 100);
  // Limit 0 shows no stock even though the count is 5; row 1 shows 3 - 2 = 1, and the limit of -1
  // is unlimited as well.
  EXPECT_EQ(restText(shop, 0), "");
  EXPECT_EQ(restText(shop, 1), "残り：1");
  EXPECT_EQ(restText(shop, 2), "");
}

// Limit 3, count 2: the last one bought, the row goes once the result is closed, and the detail window
// with it; the medals come from the answer.
TEST_F(ShopMenuSceneTest, BuyingTheLastOneRemovesTheRowAfterTheResult) {
  offer({goods(1, 30, 0, 0), goods(2, 20, 3, 2)});
  server->setHandler("shop/purchase", [](const RecordedRequest& req) {
    EXPECT_EQ(req.decoded["goods_id"].asInt(), 2);
    // Count 3 has reached limit 3, so the goods are sold out; the balance is 100 - 20 = 80.
    return Reply::ok(purchased(2, 80, 3, 3));
  });
  GameDataManager::getInstance()->getUserData()->setMedal(100);
  auto* shop = startScene<ShopMenuScene>();
  openRow(shop, 1);
  EXPECT_TRUE(exchangeEnabled(shop));
  buy(shop);
  EXPECT_EQ(medals(), 80);
  MessageWindowLayer* message = openWindowOf<MessageWindowLayer>();
  ASSERT_EQ(message, shop->getMessageWindow());
  EXPECT_EQ(windowText(message), "購入しました。");
  // Still listed until the message is closed.
  EXPECT_EQ(shop->getListView()->getContentList().size(), 2u);
  ASSERT_TRUE(tapWindowButton(message, "OkButton"));
  ASSERT_TRUE(settle());
  // Must stop the test on failure, as the next line indexes the first element.
  ASSERT_EQ(shop->getGoods().size(), 1u);
  EXPECT_EQ(shop->getGoods()[0].goods_id, 1);
  EXPECT_EQ(shop->getListView()->getContentList().size(), 1u);
  EXPECT_EQ(shop->getArticleWindow()->getState(), BaseWindowNode::STATE_CLOSED);
}

// Exactly the price in medals enables the exchange; goods with stock left keep the window open for another
// purchase, the exchange now disabled with fewer medals than the price, and the row's stock updated.
TEST_F(ShopMenuSceneTest, ThePriceInMedalsEnablesExchangeAndTheWindowStaysOpen) {
  offer({goods(1, 30, 0, 0), goods(2, 30, 5, 1)});
  server->setHandler("shop/purchase", [](const RecordedRequest& req) {
    return Reply::ok(purchased(static_cast<int>(req.decoded["goods_id"].asInt()), 0, 5, 2));
  });
  GameDataManager::getInstance()->getUserData()->setMedal(30);
  auto* shop = startScene<ShopMenuScene>();
  openRow(shop, 1);
  EXPECT_TRUE(exchangeEnabled(shop));
  buy(shop);
  EXPECT_EQ(medals(), 0);
  EXPECT_FALSE(exchangeEnabled(shop));
  // 5 - 2 = 3, read while the result message is still open: the stock text changes at once,
  // whereas removing a sold-out row waits for the message to close.
  EXPECT_EQ(restText(shop, 1), "残り：3");
  ASSERT_TRUE(tapWindowButton(shop->getMessageWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(shop->getArticleWindow()->getState(), BaseWindowNode::STATE_OPENED);
  EXPECT_EQ(shop->getListView()->getContentList().size(), 2u);

  // One medal short: the exchange is disabled from the start.
  GameDataManager::getInstance()->getUserData()->setMedal(29);
  // The detail window must close before the next openRow, whose wait for STATE_OPENED would be met
  // at once by the window left over from row 1.
  ASSERT_TRUE(tapWindowButton(shop->getArticleWindow(), "CloseButton"));
  ASSERT_TRUE(settle());
  openRow(shop, 0);
  EXPECT_FALSE(exchangeEnabled(shop));
}

// Counts at the ends of the int range: the stock left is worked out without wrapping (at most the int
// limit), and goods with a count below their limit are never sold out.
TEST_F(ShopMenuSceneTest, CountsAtTheEndsOfTheRangeNeitherWrapNorSellOut) {
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so
  // negating that literal would give a wider type.
  offer({goods(1, 30, 3, -2147483647 - 1), goods(2, 30, 2147483647, -2147483647 - 1), goods(3, 30, 1, 2147483647),
         goods(4, 30, -2147483647 - 1, 5)});
  server->setHandler("shop/purchase",
                     [](const RecordedRequest&) { return Reply::ok(purchased(1, 100, 1, -2147483647 - 1)); });
  GameDataManager::getInstance()->getUserData()->setMedal(200);
  auto* shop = startScene<ShopMenuScene>();
  ASSERT_EQ(shop->getListView()->getContentList().size(), 4u);
  // 3 minus the lowest int is 2147483651, which is capped at 2147483647.
  EXPECT_EQ(restText(shop, 0), "残り：2147483647");
  EXPECT_EQ(restText(shop, 1), "残り：2147483647");
  // Only the upper end is capped: 1 - 2147483647 = -2147483646 is shown as it is, and the row is
  // still listed.
  EXPECT_EQ(restText(shop, 2), "残り：-2147483646");
  EXPECT_EQ(restText(shop, 3), "");
  openRow(shop, 0);
  buy(shop);
  // The answer brings limit 1 with the lowest count, so the difference of 2147483649 is capped
  // again; the count is below the limit, so the row stays after the message closes.
  EXPECT_EQ(restText(shop, 0), "残り：2147483647");
  ASSERT_TRUE(tapWindowButton(shop->getMessageWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(shop->getGoods().size(), 4u);
  EXPECT_EQ(shop->getListView()->getContentList().size(), 4u);
  EXPECT_EQ(shop->getArticleWindow()->getState(), BaseWindowNode::STATE_OPENED);
}

TEST_F(ShopMenuSceneTest, ARefusedPurchaseChangesNothingAndKeepsTheWindow) {
  offer({goods(1, 30, 0, 0)});
  // The reply's message differs from the text expected below, which shows that the window takes
  // its text from the code -911.
  server->setHandler("shop/purchase",
                     [](const RecordedRequest&) { return Reply::error(-911, "メダルが足りません。"); });
  GameDataManager::getInstance()->getUserData()->setMedal(50);
  auto* shop = startScene<ShopMenuScene>();
  openRow(shop, 0);
  buy(shop);
  EXPECT_EQ(medals(), 50);
  // The refusal's own text (the code's, when the game has one).
  EXPECT_EQ(windowText(openWindowOf<MessageWindowLayer>()), "カードの付与に失敗しました。誠にお手数ですが、サポートへの連絡をお願いします。");
  ASSERT_TRUE(tapWindowButton(shop->getMessageWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(shop->getArticleWindow()->getState(), BaseWindowNode::STATE_OPENED);
  // The 50 medals are untouched and still cover the price of 30, so the player can try again.
  EXPECT_TRUE(exchangeEnabled(shop));
}

// The scene must still start when its first request is refused; the text again follows the code
// rather than the reply's message.
TEST_F(ShopMenuSceneTest, ARefusedListShowsItsMessageAndAnEmptyShop) {
  server->setHandler("shop/getlist", [](const RecordedRequest&) { return Reply::error(-911, "メンテナンス中です。"); });
  auto* shop = startScene<ShopMenuScene>();
  EXPECT_EQ(windowText(openWindowOf<MessageWindowLayer>()), "カードの付与に失敗しました。誠にお手数ですが、サポートへの連絡をお願いします。");
  EXPECT_TRUE(shop->getListView()->getContentList().empty());
}

// The canned world's shop through the footer: home's shop button opens it.
TEST_F(ShopMenuSceneTest, TheFooterShopButtonOpensTheShop) {
  markHelpSeen(TutorialManager::TUTORIAL_ID_HOME);
  startScene<MainScene>();
  server->clearRequests();
  ASSERT_TRUE(engine::NodeDriver::tap(runningScene<MainScene>()->getFooter(), "FooterSprite/ShopButton/Button"));
  // Waits for the fade to end; the settle after it lets the list answer arrive before the rows are
  // counted.
  ASSERT_TRUE(runUntilScene<ShopMenuScene>());
  ASSERT_TRUE(settle());
  // No offer call here, so the two rows come from the canned world's own list.
  EXPECT_EQ(runningScene<ShopMenuScene>()->getListView()->getContentList().size(), 2u);
}
