/*
 * Serves the pack list, the draw and the card lock over one shared CannedHoldings. A draw and a
 * lock both change the holdings under their mutex and then answer with rows read back from them,
 * so the reply shows the new state. The list is built from constants and needs no lock. Each
 * handler that touches the holdings captures the shared pointer by value, which keeps them alive
 * after install returns.
 */
#include "server/CannedGacha.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace testserver {

// Card 1 comes five times, card 2 four times and card 3 once, so the starting counts 1, 1 and 0
// become 6, 5 and 1 after one draw.
const int CannedGacha::DRAW[10] = {1, 2, 1, 1, 3, 2, 1, 2, 1, 2};

namespace {

const int kGemPrice = 30;


// The pack id and the dates are the same for every offer; limit and count are sent as given, and
// no handler here updates them.
Value offer(int id, const std::string& name, int consumeType, int consumeId, int value, int order, int limit,
            int count) {
  return Value::map({{"offer_id", id},
                     {"pack_id", 1},
                     {"name", name},
                     {"explain", name + "を引きます。"},
                     {"consume_type", consumeType},
                     {"consume_id", consumeId},
                     {"consume_value", value},
                     {"order", order},
                     {"limit", limit},
                     {"count", count},
                     {"start", "2016-03-01 00:00:00"},
                     {"finish", "2030-03-31 23:59:59"}});
}

}  // namespace

void CannedGacha::install(LoopbackServer& server, std::shared_ptr<CannedHoldings> held) {
  server.setHandler("pack/getlist", [](const RecordedRequest&) {
    Value items = Value::array();
    items.items().push_back(offer(1, "第1弾 10枚パック", 1, 2, kGemPrice, 1, 0, 0));
    items.items().push_back(offer(2, "第1弾 強化石パック", 2, 1, 1, 2, 5, 2));
    return Reply::ok(Value::map({{"items", items}}));
  });
  server.setHandler("pack/is_available", [](const RecordedRequest& req) {
    return Reply::ok(Value::map({{"offer_id", req.decoded["offer_id"].asInt()}}));
  });
  server.setHandler("pack/exchange", [held](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(held->mutex);
    const int64_t offerId = req.decoded["offer_id"].asInt();
    // All ten cards are counted before any row is made, so repeated cards report the same final
    // count rather than a running one.
    for (int id : DRAW) ++held->counts[id];
    Value states = Value::array();
    for (int id : DRAW) states.items().push_back(held->stateRow(id));
    // A card held for the first time starts at level 1.
    Value growth = Value::array();
    // Card 1 is left out because it has a growth entry from the start. The emplace keeps an entry
    // that is already there, so a later draw does not reset a grown card.
    for (int id : {2, 3}) {
      held->growth.emplace(id, CannedHoldings::Growth());
      growth.items().push_back(held->growthRow(id));
    }
    // Offer 1 takes 30 gems, 50 to 20 on the first draw; any other id leaves the gems alone.
    held->gem -= offerId == 1 ? kGemPrice : 0;
    return Reply::ok(Value::map({{"offer_id", static_cast<int>(offerId)},
                                 {"consume_type", offerId == 1 ? 1 : 2},
                                 {"consume_id", offerId == 1 ? 2 : 1},
                                 {"consume_value", offerId == 1 ? kGemPrice : 1},
                                 {"after_value", held->gem},
                                 {"attach_type", 0},
                                 {"attach_id", ""},
                                 {"attach_value", 0},
                                 {"user_card_growth", growth},
                                 {"user_card_state", states},
                                 {"user_item", Value::array()}}));
  });
  server.setHandler("card/lock", [held](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(held->mutex);
    const int cardId = static_cast<int>(req.decoded["card_id"].asInt());
    const int on = static_cast<int>(req.decoded["lock"].asInt());
    // Stored before the row is read, so the returned state carries the new lock.
    held->locks[cardId] = on;
    Value states = Value::array();
    states.items().push_back(held->stateRow(cardId));
    return Reply::ok(Value::map({{"card_id", cardId},
                                 {"subspecies_no", static_cast<int>(req.decoded["subspecies_no"].asInt())},
                                 {"lock", on},
                                 {"user_card_state", states}}));
  });
}

}  // namespace testserver
