#include "server/CannedWorld.h"

#include <map>
#include <string>
#include <vector>

#include "server/Schema.h"

namespace testserver {

namespace {

const char* const kDate = "2016-03-05 09:07:03";

Value row(const std::string& record, const std::vector<std::string>& values) {
  Value map = Value::map();
  const Schema::Fields* fields = Schema::get().record(record);
  for (std::size_t i = 0; i < fields->size(); ++i) {
    const std::string& key = (*fields)[i].first;
    std::string v = i < values.size() ? values[i] : "";
    if (key == "regist_date" || key == "update_date") v = kDate;
    map.add(Value(key), Value(v));
  }
  return map;
}

// Table name, record name and rows (values in column order; dates are filled in).
struct Table {
  const char* name;
  const char* record;
  std::vector<std::vector<std::string>> rows;
};

const std::vector<Table>& tables() {
  static const std::vector<Table> t = {
      {"mst_title", "MstTitleRecord", {{"1", "TV", "ヴァルケの森"}}},
      {"mst_pack", "MstPackRecord", {{"1", "1", "1", "第1弾", "pack_001", "1", "1"}}},
      {"mst_character", "MstCharacterRecord", {{"1", "アリサ"}, {"2", "ベルン"}}},
      {"mst_exp", "MstExpRecord", {{"1", "1", "0"}, {"1", "2", "100"}}},
      {"mst_card",
       "MstCardRecord",
       {{"1", "1", "1", "1", "1", "1", "森の剣士", "1", "10", "1", "3", "1", "10", "1"},
        {"2", "1", "1", "2", "2", "1", "湖の射手", "2", "10", "1", "2", "0", "10", "0"}}},
      {"mst_card_status", "MstCardStatusRecord", {{"1", "1", "1", "1", "5", "1", "100", "30"}}},
      {"mst_skillset", "MstSkillsetRecord", {}},
      {"mst_skill", "MstSkillRecord", {}},
      {"mst_skill_effect_link", "MstSkillEffectLinkRecord", {}},
      {"mst_skill_effect", "MstSkillEffectRecord", {}},
      {"mst_item", "MstItemRecord", {{"1", "1", "", "強化石", "最大レベルを上げる", "item_001"}}},
      {"mst_set", "MstSetRecord", {}},
      {"mst_news", "MstNewsRecord", {}},
      {"mst_help", "MstHelpRecord", {}},
      {"mst_help_content", "MstHelpContentRecord", {}},
      {"user_card_growth", "UserCardGrowthRecord", {{"1", "10", "1", "1"}}},
      {"user_card_state", "UserCardStateRecord", {{"1", "1", "1", "0"}, {"2", "1", "2", "0"}}},
      {"user_deck", "UserDeckRecord", {{"1", "デッキ1"}}},
      {"user_deck_card", "UserDeckCardRecord", {{"1", "0", "1", "1", "1"}}},
      {"user_item", "UserItemRecord", {{"1", "3"}}},
      {"user_help_state", "UserHelpStateRecord", {}},
  };
  return t;
}

}  // namespace

void CannedWorld::install(LoopbackServer& server) {
  server.setHandler("device/register", [](const RecordedRequest&) {
    return Reply::ok(Value::map({{"device_id", "device-0001"}}));
  });
  server.setHandler("session/init", [](const RecordedRequest&) {
    return Reply::ok(Value::map({{"user_id", "100000001"}}));
  });
  server.setHandler("user/get", [](const RecordedRequest&) {
    return Reply::ok(Value::map({{"user_id", "100000001"},
                                 {"name", "テスト"},
                                 {"rank", 1},
                                 {"medal", 100},
                                 {"exp", 0},
                                 {"gem", 50},
                                 {"favorite_card_id", 1},
                                 {"favorite_subspecies_no", 1},
                                 {"tutorial_step", 99999999},
                                 {"old_user_id", 0},
                                 {"is_agreement_policy", 1}}));
  });
  server.setHandler("url/get", [](const RecordedRequest&) {
    return Reply::ok(Value::map({{"api_url", ""}, {"resource_url", ""}, {"enable_fox", 1}}));
  });
  server.setHandler("notice/status", [](const RecordedRequest&) {
    return Reply::ok(Value::map({{"message_check_count", 0},
                                 {"friend_check_count", 0},
                                 {"notices", Value::array()},
                                 {"tutorial_step", 99999999}}));
  });
  server.setHandler("master_data/check_update", [](const RecordedRequest& req) {
    Value result = Value::array();
    for (const Value& state : req.decoded["table_state"].items()) {
      int64_t rows = -2;
      for (const Table& t : tables())
        if (state["table"].asString() == t.name) rows = static_cast<int64_t>(t.rows.size());
      result.items().push_back(Value::map(
          {{"table", state["table"].asString()}, {"update", rows != -2 && state["record"].asInt() != rows}}));
    }
    return Reply::ok(Value::map({{"result", result}}));
  });
  server.setHandler("master_data/get_latest_data", [](const RecordedRequest& req) {
    const std::string table = req.decoded["table"].asString();
    const int64_t page = req.decoded["page"].asInt();
    const int perPage = 100;
    Value answer = Value::map({{"table", table}, {"record_per_page", perPage}, {"current_page", page}});
    for (const Table& t : tables()) {
      if (table != t.name) continue;
      answer.set("total_count", static_cast<int>(t.rows.size()));
      Value list = Value::array();
      for (int64_t i = page * perPage; i < static_cast<int64_t>(t.rows.size()) && i < (page + 1) * perPage; ++i)
        list.items().push_back(row(t.record, t.rows[i]));
      answer.set(table, list);
    }
    return Reply::ok(answer);
  });
}

}  // namespace testserver
