#include <algorithm>
#include <string>
#include <vector>

#include "EndToEnd/EndToEndFixture.h"

namespace {

using Lines = std::vector<std::string>;

class ShopFlowTest : public EndToEndFixture {
 protected:
  // Home's news, the first entry's picture link to the medal shop, one purchase of the first goods, then home.
  void playToTheShopAndHome(int goodsId) {
    ASSERT_EQ(play("", defaultPlayerTourStop(3), 20000), engine::HostRun::EXIT_REACHED) << run->getFailure();
    Lines scenes;
    for (const std::string& line : screens())
      if (line.rfind("scene ", 0) == 0) scenes.push_back(line);
    EXPECT_EQ(scenes, (Lines{"scene TitleScene", "scene InformationStartScene", "scene MainScene",
                             "scene InformationScene", "scene ShopMenuScene", "scene MainScene"}));
    const Lines paths = requestPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "shop/purchase"), 1);
    for (const auto& request : server->requests())
      if (request.path == "shop/purchase") {
        EXPECT_EQ(request.decoded["goods_id"].asInt(), goodsId);
      }
    EXPECT_TRUE(server->problems().empty());
  }

  // The windows opened and closed from the detail window on, without their texts.
  Lines shopWindows() const {
    const Lines all = screens();
    Lines windows;
    for (auto it = std::find(all.begin(), all.end(), "window ArticleWindowLayer opened"); it != all.end(); ++it)
      if (it->rfind("window ", 0) == 0 && it->find("HelpWindowLayer") == std::string::npos) windows.push_back(*it);
    return windows;
  }
};

}  // namespace

// Bought to the last of its stock (the canned world's first goods), the goods leave the list and their window
// closes with the result; the default player closes nothing more and goes home.
TEST_F(ShopFlowTest, GoodsSoldOutLeaveWithTheirWindow) {
  playToTheShopAndHome(2);
  EXPECT_EQ(shopWindows(), (Lines{"window ArticleWindowLayer opened", "window CheckWindowLayer opened",
                                  "window CheckWindowLayer closed", "window MessageWindowLayer opened",
                                  "window MessageWindowLayer closed", "window ArticleWindowLayer closed"}));
  // The window went with the result, before the player would have closed it.
  const long resultClosed = frameOf("window MessageWindowLayer closed");
  ASSERT_GT(resultClosed, 0);
  EXPECT_LT(frameOf("window ArticleWindowLayer closed") - resultClosed, 30);
}

// With stock left the window stays open after the result, and the default player closes it.
TEST_F(ShopFlowTest, GoodsWithStockLeftKeepTheirWindowOpenUntilTheDefaultPlayerClosesIt) {
  // The canned world's goods without a stock limit.
  server->setHandler("shop/getlist", [canned = server->handler("shop/getlist")](const testserver::RecordedRequest& r) {
    testserver::Reply reply = canned(r);
    testserver::Value items = reply.fields["items"];
    for (testserver::Value& item : items.items()) item.set("limit", 0);
    reply.fields.set("items", items);
    return reply;
  });
  server->setHandler("shop/purchase",
                     [canned = server->handler("shop/purchase")](const testserver::RecordedRequest& r) {
                       testserver::Reply reply = canned(r);
                       reply.fields.set("limit", 0);
                       return reply;
                     });
  playToTheShopAndHome(2);
  const Lines windows = shopWindows();
  ASSERT_EQ(windows.size(), 6u);
  EXPECT_EQ(windows[4], "window MessageWindowLayer closed");
  EXPECT_EQ(windows[5], "window ArticleWindowLayer closed");
  // Closed by the player, a second after the result.
  EXPECT_GE(frameOf("window ArticleWindowLayer closed") - frameOf("window MessageWindowLayer closed"), 60);
}
