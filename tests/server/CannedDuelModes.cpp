/*
 * Serves the duel mode list and the entry reply from canned data, with nothing stored between
 * requests. Each mode starts from a full set of default fields and is given only those that
 * differ. Dates are computed from the clock when a request arrives, so that they lie ahead
 * whenever the tests run.
 */
#include "server/CannedDuelModes.h"

#include <ctime>

namespace testserver {

std::string CannedDuelModes::daysFromNow(int days) {
  // Widened to time_t before the multiplication, so a large day count is not computed in int. For
  // 3 days this adds 259200 seconds.
  const std::time_t at = std::time(nullptr) + static_cast<std::time_t>(days) * 24 * 3600;
  std::tm utc{};
  // gmtime_r fills the local struct, whereas gmtime would share one static buffer between threads.
  gmtime_r(&at, &utc);
  // The format yields 19 characters for a four-digit year, so the text and its null fit.
  char text[32];
  std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

Value CannedDuelModes::mode(int modeId, int type, const std::string& name, const Value& fields) {
  Value mode = Value::map({{"mode_id", modeId},
                           {"type", type},
                           {"name", name},
                           {"explain", ""},
                           {"period_status", 0},
                           {"entry_status", 0},
                           {"order", modeId},
                           {"receipt", ""},
                           {"start", ""},
                           {"finish", ""},
                           {"rank", 0},
                           {"score", 0},
                           {"division", 0},
                           {"division_total", 0},
                           {"is_clear", 0},
                           {"battle_count", 0},
                           {"battle_limit", -1},
                           {"user_count", 0},
                           {"user_limit", -1},
                           {"use_item_type", 0},
                           {"use_item_id", ""},
                           {"use_item_value", 0},
                           {"allow_different_title", 1},
                           {"title_id", -1},
                           {"cost_from", -1},
                           {"cost_to", -1},
                           {"range_from", -1},
                           {"range_to", -1},
                           {"rarity_from", -1},
                           {"rarity_to", -1}});
  // Runs after the defaults so that the caller's values win: the rank mode ends up with cost_to 50
  // instead of -1, while cost_from stays -1.
  for (const auto& entry : fields.entries()) mode.set(entry.first.asString(), entry.second);
  return mode;
}

void CannedDuelModes::install(LoopbackServer& server) {
  server.setHandler("matching/getmode", [](const RecordedRequest&) {
    // Built on each request, not once at install, so the finish dates stay 3 and 5 days ahead
    // however long the server runs.
    Value modes = Value::array(
        {mode(FREE_MODE_ID, 1, "フリーデュエル"),
         mode(FREE_ONE_TITLE_MODE_ID, 1, "フリーデュエル（同作品のみ）", Value::map({{"allow_different_title", 0}})),
         mode(RANK_MODE_ID, 5, "ランクデュエル", Value::map({{"finish", daysFromNow(3)}, {"cost_to", 50}})),
         mode(TUTORIAL_QUEST_MODE_ID, 2, "チュートリアルデュエル",
              Value::map({{"explain", "デュエルの基本を学びます。"}, {"is_clear", 1}})),
         mode(QUEST_MODE_ID, 2, "森の試練", Value::map({{"explain", "森の剣士たちに挑みます。"}})),
         mode(EVENT_MODE_ID, 3, "春のイベント",
              Value::map({{"explain", "期間中に勝ち抜いてください。"},
                          {"finish", daysFromNow(5)},
                          {"use_item_type", 1},
                          {"use_item_id", "0"},
                          {"use_item_value", 10}}))});
    return Reply::ok(Value::map({{"rank_point", RANK_POINT}, {"result", modes}}));
  });
  // The canned event costs 10 medals of the canned player's 100.
  server.setHandler("matching/entry", [](const RecordedRequest&) {
    // The reply does not depend on the request: 100 - 10 = 90 is written out, not subtracted from
    // a balance, so a second entry reports 90 again.
    return Reply::ok(Value::map({{"use_item_type", 1},
                                 {"use_item_id", "0"},
                                 {"use_item_value", 10},
                                 {"use_item_after_value", 90},
                                 {"user_item", Value::array()},
                                 {"period_start", Value::array({daysFromNow(1), daysFromNow(2)})},
                                 {"period_finish", Value::array({daysFromNow(1), daysFromNow(2)})},
                                 {"tournament_id", 7}}));
  });
}

}  // namespace testserver
