/*
 * Answers the card screens' requests from one shared CannedHoldings, so that a change made by one
 * request is seen by the next. The growth and exchange handlers check the request against the
 * current counts, levels, items or exp, then apply the change and reply with the new values. Each
 * handler that touches the holdings locks their mutex first; the row builders take no lock of
 * their own and rely on the handler holding it.
 */
#include "server/CannedCards.h"

#include <string>

namespace testserver {

namespace {

const char* const kDate = "2016-03-05 09:07:03";
// The exp each canned card gives up, as mst_card says.
int decompositionExp(int cardId) { return cardId == 3 ? 20 : 10; }

int cardOf(const RecordedRequest& req) { return static_cast<int>(req.decoded["card_id"].asInt()); }
int subspeciesOf(const RecordedRequest& req) { return static_cast<int>(req.decoded["subspecies_no"].asInt()); }

}  // namespace

// A card never held or never locked gives "0" rather than a missing field, and find keeps the
// lookup from adding an entry.
Value CannedHoldings::stateRow(int cardId) const {
  const auto count = counts.find(cardId);
  const auto lock = locks.find(cardId);
  return Value::map({{"card_id", std::to_string(cardId)},
                     {"subspecies_no", "1"},
                     {"count", std::to_string(count == counts.end() ? 0 : count->second)},
                     {"is_lock", std::to_string(lock == locks.end() ? 0 : lock->second)},
                     {"regist_date", kDate},
                     {"update_date", kDate}});
}

// A card with no growth entry is reported with the defaults of a new Growth, and nothing is stored
// for it.
Value CannedHoldings::growthRow(int cardId) const {
  const auto found = growth.find(cardId);
  const Growth g = found == growth.end() ? Growth() : found->second;
  return Value::map({{"card_id", std::to_string(cardId)},
                     {"max_level", std::to_string(g.maxLevel)},
                     {"current_level", std::to_string(g.level)},
                     {"skill_level", std::to_string(g.skillLevel)},
                     {"regist_date", kDate},
                     {"update_date", kDate}});
}

Value CannedHoldings::itemRow(int itemId) const {
  const auto found = items.find(itemId);
  return Value::map({{"item_id", std::to_string(itemId)},
                     {"count", std::to_string(found == items.end() ? 0 : found->second)},
                     {"regist_date", kDate},
                     {"update_date", kDate}});
}

// Each handler that uses the holdings keeps its own shared_ptr, so they outlive the caller's copy.
void CannedCards::install(LoopbackServer& server, std::shared_ptr<CannedHoldings> held) {
  server.setHandler("user/set_favorite_card", [held](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(held->mutex);
    held->favoriteCardId = static_cast<int>(req.decoded["favorite_card_id"].asInt());
    held->favoriteSubspeciesNo = static_cast<int>(req.decoded["favorite_subspecies_no"].asInt());
    return Reply::ok(Value::map(
        {{"favorite_card_id", held->favoriteCardId}, {"favorite_subspecies_no", held->favoriteSubspeciesNo}}));
  });
  server.setHandler("card/exchange_exp", [held](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(held->mutex);
    Value result = Value::array();
    Value states = Value::array();
    for (const Value& entry : req.decoded["cards"].items()) {
      const int cardId = static_cast<int>(entry["card_id"].asInt());
      const int count = static_cast<int>(entry["count"].asInt());
      // A reference into the map: an unknown card starts at 0 here and is then refused, because a
      // count of at least 1 is more than it holds.
      int& heldCount = held->counts[cardId];
      // Without the test for a count below 1, a request for -5 would pass the comparison and add
      // five cards.
      if (held->locks[cardId] || count < 1 || heldCount < count) return Reply::error(30001, "交換できないカードです。");
      heldCount -= count;
      // Two copies of card 3 give 20 * 2 = 40 exp.
      held->exp += decompositionExp(cardId) * count;
      result.items().push_back(Value::map({{"card_id", cardId},
                                           {"subspecies_no", static_cast<int>(entry["subspecies_no"].asInt())},
                                           {"count", heldCount}}));
      // Built after the subtraction, so the row shows what is left. A card listed twice gets two
      // rows, the second with the lower count.
      states.items().push_back(held->stateRow(cardId));
    }
    return Reply::ok(Value::map(
        {{"exp", held->exp}, {"result", result}, {"user_card_state", states}, {"user_item", Value::array()}}));
  });
  server.setHandler("card/up_max_level_by_unify", [held](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(held->mutex);
    const int cardId = cardOf(req);
    CannedHoldings::Growth& g = held->growth[cardId];
    // Two copies are needed because one is used up and one must remain to grow. At a maximum of 11
    // the call still succeeds and reaches 12; at 12 it is refused.
    if (held->counts[cardId] < 2 || g.maxLevel >= TOP_LEVEL) return Reply::error(30002, "合成できません。");
    --held->counts[cardId];
    ++g.maxLevel;
    return Reply::ok(Value::map({{"card_id", cardId},
                                 {"subspecies_no", subspeciesOf(req)},
                                 {"max_level", g.maxLevel},
                                 {"count", held->counts[cardId]},
                                 {"user_card_growth", Value::array({held->growthRow(cardId)})},
                                 {"user_card_state", Value::array({held->stateRow(cardId)})},
                                 {"user_item", Value::array()}}));
  });
  server.setHandler("card/up_max_level_by_item", [held](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(held->mutex);
    const int cardId = cardOf(req);
    CannedHoldings::Growth& g = held->growth[cardId];
    // Item 1 pays here instead of a second copy, so the card's count is only reported back.
    if (held->items[1] < 1 || g.maxLevel >= TOP_LEVEL) return Reply::error(30003, "アイテムが足りません。");
    --held->items[1];
    ++g.maxLevel;
    return Reply::ok(Value::map({{"card_id", cardId},
                                 {"subspecies_no", subspeciesOf(req)},
                                 {"max_level", g.maxLevel},
                                 {"count", held->counts[cardId]},
                                 {"user_card_growth", Value::array({held->growthRow(cardId)})},
                                 {"user_item", Value::array({held->itemRow(1)})}}));
  });
  server.setHandler("card/level_up", [held](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(held->mutex);
    const int cardId = cardOf(req);
    CannedHoldings::Growth& g = held->growth[cardId];
    // With 250 exp two levels can be bought and the third is refused with 50 left. The level also
    // stops at the card's own maximum, which the two handlers above raise.
    if (held->exp < EXP_PER_LEVEL || g.level >= g.maxLevel) return Reply::error(30004, "EXPが足りません。");
    held->exp -= EXP_PER_LEVEL;
    ++g.level;
    return Reply::ok(Value::map({{"card_id", cardId},
                                 {"subspecies_no", subspeciesOf(req)},
                                 {"level", g.level},
                                 {"exp", held->exp},
                                 {"user_card_growth", Value::array({held->growthRow(cardId)})},
                                 {"user_item", Value::array()}}));
  });
  // The canned world has no skill items: the server says so.
  server.setHandler("card/up_skill_level_by_item", [](const RecordedRequest&) {
    return Reply::error(30005, "アイテムが足りません。");
  });
}

}  // namespace testserver
