/*
 * Keeps the medal shop's balance and purchase counts in one ShopState that the list and purchase
 * handlers share. Both look goods up in kGoods, whose order is the order of the list, and both
 * hold the state's mutex for the whole call. A purchase raises the count that the next list
 * reports. The balance is the shop's own and is not tied to CannedHoldings.
 */
#include "server/CannedShop.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace testserver {

namespace {

struct Goods {
  int id;
  const char* name;
  const char* explain;
  int price;
  // 0 means no stock limit, as the purchase tests the stock only for a limit above 0.
  int limit;
};

// Listed in this order: the first has one left, so a purchase sells it out and it leaves the list.
const Goods kGoods[] = {
    {2, "限定パックチケット", "限定パックを1回引ける", 20, 3},
    {1, "強化石", "カードの最大レベルを上げる", 30, 0},
};

struct ShopState {
  std::mutex mutex;
  int medal = 100;
  // Goods 2 starts with two of its three bought. Goods 1 has no entry; the first lookup adds it
  // with a count of 0.
  std::map<int, int> bought = {{2, 2}};
};

}  // namespace

void installCannedShop(LoopbackServer& server) {
  auto state = std::make_shared<ShopState>();
  server.setHandler("shop/getlist", [state](const RecordedRequest&) {
    // Needed for listing too, since reading a count with [] can insert into the map.
    std::lock_guard<std::mutex> lock(state->mutex);
    Value items = Value::array();
    for (const Goods& goods : kGoods) {
      items.items().push_back(Value::map({{"goods_id", goods.id},
                                          {"icon", "images/parts/display/icon_item_001.png"},
                                          {"name", goods.name},
                                          {"explain", goods.explain},
                                          {"set_id", goods.id},
                                          {"price", goods.price},
                                          {"order", goods.id},
                                          {"start", "2016-03-01 00:00:00"},
                                          {"finish", "2099-12-31 23:59:59"},
                                          {"day_of_week", 0},
                                          {"limit", goods.limit},
                                          {"count", state->bought[goods.id]}}));
    }
    return Reply::ok(Value::map({{"items", items}}));
  });
  server.setHandler("shop/purchase", [state](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(state->mutex);
    const int id = static_cast<int>(req.decoded["goods_id"].asInt());
    for (const Goods& goods : kGoods) {
      if (goods.id != id) continue;
      // A reference into the map, so the increment below is what the next list and purchase see.
      int& count = state->bought[id];
      // Both refusals come before any change, so a failed purchase costs nothing. From 100 medals,
      // goods 2 leaves 80 and a count of 3; a second try has the medals but stops at the stock
      // test, 3 >= 3.
      if (state->medal < goods.price) return Reply::error(-911, "メダルが足りません。");
      if (goods.limit > 0 && count >= goods.limit) return Reply::error(-911, "売り切れです。");
      state->medal -= goods.price;
      ++count;
      return Reply::ok(Value::map({{"goods_id", id},
                                   {"medal", state->medal},
                                   {"limit", goods.limit},
                                   {"count", count},
                                   {"user_card_growth", Value::array()},
                                   {"user_card_state", Value::array()},
                                   {"user_item", Value::array({Value::map({{"item_id", "1"},
                                                                             {"count", std::to_string(3 + count)},
                                                                             {"regist_date", "2016-03-05 09:07:03"},
                                                                             {"update_date", "2016-03-05 09:07:03"}})})}}));
    }
    // Reached when no goods match the id; bought gains no entry for it.
    return Reply::error(-911, "この商品はありません。");
  });
}

}  // namespace testserver
