#include "server/CannedWorld.h"

#include "server/CannedGacha.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "server/CannedEtc.h"
#include "server/CannedCards.h"
#include "server/CannedHoldings.h"
#include "server/CannedDeck.h"
#include "server/CannedShop.h"
#include "server/HomeMenusWorld.h"
#include "server/Schema.h"
#include "server/ZipWriter.h"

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

// Card 1 grows up to the top level, 100 exp a level; the others stay at level 1.
std::vector<std::vector<std::string>> expRows() {
  std::vector<std::vector<std::string>> rows;
  for (int level = 1; level <= CannedCards::TOP_LEVEL; ++level)
    rows.push_back({"1", std::to_string(level), std::to_string(CannedCards::EXP_PER_LEVEL * (level - 1))});
  return rows;
}

std::vector<std::vector<std::string>> statusRows() {
  std::vector<std::vector<std::string>> rows;
  for (int level = 1; level <= CannedCards::TOP_LEVEL; ++level)
    rows.push_back({"1", "1", std::to_string(level), "1", "5", "1", std::to_string(95 + 5 * level), "30"});
  rows.push_back({"2", "1", "1", "2", "3", "2", "80", "40"});
  rows.push_back({"3", "1", "1", "4", "3", "2", "150", "50"});
  return rows;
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
      {"mst_character", "MstCharacterRecord", {{"1", "アリサ"}, {"2", "ベルン"}, {"3", "カイ"}, {"4", "ヴェルデ"}}},
      {"mst_exp", "MstExpRecord", expRows()},
      {"mst_card",
       "MstCardRecord",
       {{"1", "1", "1", "1", "1", "1", "森の剣士", "1", "10", "1", "3", "1", "10", "1"},
        {"2", "1", "1", "2", "2", "1", "湖の射手", "2", "10", "1", "2", "0", "10", "0"},
        // The other cards of the demo duel and the gacha: a rare and a super rare with cut-ins, and a Varke card.
        {"3", "1", "1", "3", "3", "1", "炎の魔導士", "3", "10", "1", "4", "0", "10", "1"},
        {"4", "1", "1", "4", "4", "1", "森の守護竜", "4", "10", "1", "5", "0", "10", "1"},
        {"5", "1", "1", "2", "5", "2", "古の祭壇", "0", "10", "1", "1", "0", "10", "0"}}},
      {"mst_card_status", "MstCardStatusRecord", statusRows()},
      {"mst_skillset", "MstSkillsetRecord", {}},
      // The demo duel's skills: active, automatic and continuous.
      {"mst_skill",
       "MstSkillRecord",
       {{"1001", "0", "2", "炎の矢"}, {"1002", "1", "0", "竜の加護"}, {"1003", "2", "0", "祭壇の守り"}}},
      {"mst_skill_effect_link",
       "MstSkillEffectLinkRecord",
       {{"1001", "1", "1", ""}, {"1002", "1", "2", ""}, {"1003", "1", "3", ""}}},
      {"mst_skill_effect",
       "MstSkillEffectRecord",
       {{"1", "1", "敵1体にダメージを与える。"},
        {"2", "1", "味方1体のHPを回復する。"},
        {"3", "1", "味方全体の攻撃力を上げる。"}}},
      {"mst_item",
       "MstItemRecord",
       {{"1", "1", "1", "強化石", "最大レベルを上げる", "images/parts/display/icon_item_001.png"}}},
      {"mst_set", "MstSetRecord", {}},
      // The news shown at start and on home: one links to the medal shop by its picture.
      {"mst_news",
       "MstNewsRecord",
       {{"1", "ショップに新商品",
         "限定パックチケットが入荷しました。\n<image=images/help/news_001.png data=scene|shop>", "2",
         "2016-03-01 00:00:00", "2099-12-31 23:59:59", "-1"},
        {"2", "メンテナンスのお知らせ", "3月10日 4:00から6:00までメンテナンスを行います。", "1", "2016-03-01 00:00:00",
         "2099-12-31 23:59:59", "-1"}}},
      // The help pages of every screen that opens one, a help topic and two rules, on the help pictures the
      // data server serves.
      {"mst_help",
       "MstHelpRecord",
       {{"30000001", "0", "ホーム", "1"},
        {"10000014", "0", "ショップ", "2"},
        {"30000002", "0", "デュエル", "3"},
        {"30000003", "0", "対戦", "4"},
        {"10000015", "0", "その他", "5"},
        {"20000001", "0", "カードの見かた", "6"},
        {"10000004", "0", "プレゼント", "7"},
        {"10000005", "0", "フレンド", "8"},
        {"10000006", "0", "ミッション", "9"},
        {"10000007", "0", "カード", "10"},
        {"10000008", "0", "デッキ編成", "11"},
        {"10000009", "0", "カード所持", "12"},
        {"10000010", "0", "カード強化", "13"},
        {"10000011", "0", "カード分解", "14"},
        {"10000012", "0", "コレクション", "15"},
        {"10000013", "0", "ガチャ", "16"},
        {"10000016", "0", "お知らせ", "17"},
        {"40000001", "1", "バトルの流れ", "1"},
        {"40000002", "1", "デッキのルール", "2"}}},
      {"mst_help_content",
       "MstHelpContentRecord",
       {{"30000001", "1", "images/help/help_001.png"}, {"10000014", "1", "images/help/help_001.png"},
        {"30000002", "1", "images/help/help_001.png"}, {"30000003", "1", "images/help/help_001.png"},
        {"10000015", "1", "images/help/help_001.png"}, {"10000004", "1", "images/help/help_001.png"},
        {"10000005", "1", "images/help/help_001.png"}, {"10000006", "1", "images/help/help_001.png"},
        {"10000007", "1", "images/help/help_001.png"}, {"10000008", "1", "images/help/help_001.png"},
        {"10000009", "1", "images/help/help_001.png"}, {"10000010", "1", "images/help/help_001.png"},
        {"10000011", "1", "images/help/help_001.png"}, {"10000012", "1", "images/help/help_001.png"},
        {"10000013", "1", "images/help/help_001.png"}, {"10000016", "1", "images/help/help_001.png"},
        {"20000001", "1", "images/help/help_002.png"}, {"20000001", "2", "images/help/help_003.png"},
        {"20000001", "3", "images/help/help_004.png"}, {"40000001", "1", "images/help/help_002.png"},
        {"40000001", "2", "images/help/help_003.png"}, {"40000002", "1", "images/help/help_004.png"}}},
      {"user_card_growth", "UserCardGrowthRecord", {{"1", "10", "1", "1"}}},
      {"user_card_state", "UserCardStateRecord", {{"1", "1", "1", "0"}, {"2", "1", "2", "0"}}},
      // The decks' rows come from CannedDecks, which deck/save changes.
      {"user_deck", "UserDeckRecord", {}},
      {"user_deck_card", "UserDeckCardRecord", {}},
      {"user_item", "UserItemRecord", {{"1", "3"}}},
      {"user_help_state", "UserHelpStateRecord", {}},
  };
  return t;
}

// The help pages each player has seen, kept per device as a real server keeps them per user: help/check adds
// to them and the player's user_help_state rows are read from them.
class HelpStates {
 public:
  void opened(const std::string& session, const std::string& device) {
    std::lock_guard<std::mutex> lock(mutex_);
    deviceOf_[session] = device;
  }
  void forget(const std::string& device) {
    std::lock_guard<std::mutex> lock(mutex_);
    seen_.erase(device);
  }
  // The rows of the player of the request's session, after adding `ids`.
  std::vector<std::vector<std::string>> rows(const RecordedRequest& req, const std::vector<int64_t>& ids = {}) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string& device = deviceOf_[req.decoded["session_id"].asString()];
    // Every player starts having seen the duel's help pages: one that opens over the duel modes while they
    // fade in never finishes opening, which would hold a scripted player there.
    if (!seen_.count(device)) seen_[device] = {30000002, 30000003};
    std::set<int64_t>& seen = seen_[device];
    seen.insert(ids.begin(), ids.end());
    std::vector<std::vector<std::string>> out;
    for (int64_t id : seen) out.push_back({std::to_string(id)});
    return out;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> deviceOf_;
  std::map<std::string, std::set<int64_t>> seen_;
};

const char* const kHelpStateTable = "user_help_state";

// A table's rows for the player of the request.
std::vector<std::vector<std::string>> rowsOf(const Table& t, HelpStates& help, const CannedDecks& decks,
                                             const RecordedRequest& req) {
  std::vector<std::vector<std::string>> kept;
  if (decks.rows(t.name, kept)) return kept;
  return t.name == std::string(kHelpStateTable) ? help.rows(req) : t.rows;
}

}  // namespace

void CannedWorld::install(LoopbackServer& server) {
  auto holdings = std::make_shared<CannedHoldings>();
  CannedGacha::install(server, holdings);
  CannedCards::install(server, holdings);
  installCannedShop(server);
  auto decks = CannedDecks::install(server);
  installCannedEtc(server);
  auto help = std::make_shared<HelpStates>();
  server.setHandler("device/register", [help](const RecordedRequest&) {
    help->forget("device-0001");  // a new player on the device it hands out
    return Reply::ok(Value::map({{"device_id", "device-0001"}}));
  });
  server.setHandler("session/init", [help, &server](const RecordedRequest& req) {
    help->opened(server.currentSessionId(), req.decoded["device_id"].asString());
    return Reply::ok(Value::map({{"user_id", "100000001"}}));
  });
  server.setHandler("help/check", [help](const RecordedRequest& req) {
    std::vector<int64_t> ids;
    for (const Value& id : req.decoded["list"].items()) ids.push_back(id.asInt());
    Value states = Value::array();
    for (const auto& values : help->rows(req, ids)) states.items().push_back(row("UserHelpStateRecord", values));
    return Reply::ok(Value::map({{kHelpStateTable, states}}));
  });
  server.setHandler("user/get", [holdings](const RecordedRequest&) {
    std::lock_guard<std::mutex> lock(holdings->mutex);
    return Reply::ok(Value::map({{"user_id", "100000001"},
                                 {"name", "テスト"},
                                 {"rank", 1},
                                 {"medal", 100},
                                 {"exp", 0},
                                 {"gem", 50},
                                 {"favorite_card_id", holdings->favoriteCardId},
                                 {"favorite_subspecies_no", holdings->favoriteSubspeciesNo},
                                 {"tutorial_step", 99999999},
                                 {"old_user_id", 0},
                                 {"is_agreement_policy", 1}}));
  });
  // A succession code moves the canned account's second player to this device.
  server.setHandler("succession/execute", [](const RecordedRequest&) {
    return Reply::ok(Value::map({{"device_id", "device-0002"}, {"user_id", "100000002"}}));
  });
  // The developer echo test: the request's values come back under "data", beside its session and platform.
  server.setHandler("echodata/", [](const RecordedRequest& req) {
    Value data = Value::map();
    for (const char* key : {"session_id", "platform", "number_1", "number_2", "number_3", "real_number", "string_map",
                            "test_data", "test_data_list"}) {
      data.add(Value(key), req.decoded[key]);
    }
    return Reply::ok(Value::map({{"data", data}}));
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
  server.setHandler("master_data/check_update", [help, decks](const RecordedRequest& req) {
    Value result = Value::array();
    for (const Value& state : req.decoded["table_state"].items()) {
      int64_t rows = -2;
      for (const Table& t : tables())
        if (state["table"].asString() == t.name) rows = static_cast<int64_t>(rowsOf(t, *help, *decks, req).size());
      result.items().push_back(Value::map(
          {{"table", state["table"].asString()}, {"update", rows != -2 && state["record"].asInt() != rows}}));
    }
    return Reply::ok(Value::map({{"result", result}}));
  });
  server.setHandler("master_data/get_latest_data", [help, decks](const RecordedRequest& req) {
    const std::string table = req.decoded["table"].asString();
    const int64_t page = req.decoded["page"].asInt();
    const int perPage = 100;
    Value answer = Value::map({{"table", table}, {"record_per_page", perPage}, {"current_page", page}});
    for (const Table& t : tables()) {
      if (table != t.name) continue;
      const auto rows = rowsOf(t, *help, *decks, req);
      answer.set("total_count", static_cast<int>(rows.size()));
      Value list = Value::array();
      for (int64_t i = page * perPage; i < static_cast<int64_t>(rows.size()) && i < (page + 1) * perPage; ++i)
        list.items().push_back(row(t.record, rows[i]));
      answer.set(table, list);
    }
    return Reply::ok(answer);
  });
  HomeMenusWorld::install(server);
}

void CannedWorld::hideNews(LoopbackServer& server) {
  // The table is never stale, so a fresh device never holds a news row.
  server.setHandler("master_data/check_update",
                    [canned = server.handler("master_data/check_update")](const RecordedRequest& req) {
                      Reply reply = canned(req);
                      Value result = reply.fields["result"];
                      for (Value& state : result.items())
                        if (state["table"].asString() == "mst_news") state.set("update", false);
                      reply.fields.set("result", result);
                      return reply;
                    });
}

namespace {

uint32_t crc32Of(const std::string& data) {
  uint32_t crc = 0xffffffffu;
  for (unsigned char byte : data) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putBig(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

// A card-sized RGB picture of one colour with a dark border, so a card shows in screen pictures; a ruled
// one has grey bars where a page's lines of text would be. Its pixels are stored uncompressed.
std::string cardPng(unsigned char r, unsigned char g, unsigned char b, int width = 160, int height = 220,
                    bool ruled = false) {
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    for (int x = 0; x < width; ++x) {
      const bool edge = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
      const bool line = ruled && x >= 40 && x < width - 40 && y >= 60 && y < height - 60 && y % 48 < 14;
      raw += static_cast<char>(edge ? 20 : line ? 120 : r);
      raw += static_cast<char>(edge ? 20 : line ? 120 : g);
      raw += static_cast<char>(edge ? 30 : line ? 130 : b);
    }
  }
  std::string zlib = "\x78\x01";
  uint32_t a = 1, c = 0;
  for (unsigned char byte : raw) {
    a = (a + byte) % 65521;
    c = (c + a) % 65521;
  }
  for (std::size_t at = 0; at < raw.size(); at += 65535) {
    const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
    zlib += static_cast<char>(at + length == raw.size() ? 1 : 0);
    zlib += static_cast<char>(length & 0xff);
    zlib += static_cast<char>(length >> 8);
    zlib += static_cast<char>(~length & 0xff);
    zlib += static_cast<char>((~length >> 8) & 0xff);
    zlib += raw.substr(at, length);
  }
  putBig(zlib, (c << 16) | a);
  auto chunk = [](std::string& out, const std::string& type, const std::string& data) {
    putBig(out, static_cast<uint32_t>(data.size()));
    out += type + data;
    putBig(out, crc32Of(type + data));
  };
  std::string header;
  putBig(header, static_cast<uint32_t>(width));
  putBig(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x02\x00\x00\x00", 5);
  std::string out = "\x89PNG\r\n\x1a\n";
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", zlib);
  chunk(out, "IEND", "");
  return out;
}

// Ten silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz): about a quarter of a second.
std::string mp3() {
  std::string frame(417, '\0');
  frame[0] = static_cast<char>(0xff);
  frame[1] = static_cast<char>(0xfb);
  frame[2] = static_cast<char>(0x90);
  frame[3] = static_cast<char>(0x64);
  std::string out;
  for (int i = 0; i < 10; ++i) out += frame;
  return out;
}

bool writeFile(const std::string& path, const std::string& content) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One target: its plain files, then its version and project manifests.
bool publish(const std::string& root, const std::string& target,
             const std::vector<std::pair<std::string, std::string>>& files) {
  std::string assets;
  bool ok = true;
  for (const auto& [name, content] : files) {
    ok = ok && writeFile(root + "/" + target + "/" + name, content);
    assets += std::string(assets.empty() ? "" : ",") + "\"" + name + "\":{\"md5\":\"" +
              LoopbackServer::md5Hex(content) + "\",\"compressed\":false}";
  }
  const std::string dir = root + "/" + target + "/";
  ok = ok && writeFile(dir + "version.manifest", R"({"version":"1.0.0"})");
  ok = ok && writeFile(dir + "project.manifest", R"({"version":"1.0.0","assets":{)" + assets + "}}");
  return ok;
}

}  // namespace

bool CannedWorld::writeAssets(const loopback::DataServer& data, const std::string& root) {
  bool ok = publish(root, "sounds", {{"bgm/tarvo_title_loop.mp3", mp3()}, {"se/se_001.mp3", mp3()}});
  ok = ok && publish(root, "documents/android",
                     {{"user_policy.txt", "利用規約\n"},
                      {"copyright.txt", "<size=28>権利表記\n<size=22>(C) Tarvo Project\n"},
                      {"license.txt", "ライセンス\n"},
                      {"salemention.txt", "特定商取引法に基づく表記\n"}});
  // Help pages of the window's page size, each of its own colour, ruled like lines of text.
  ok = ok && publish(root, "images/help",
                     {{"help_001.png", cardPng(230, 226, 210, 520, 720, true)},
                      {"help_002.png", cardPng(214, 228, 236, 520, 720, true)},
                      {"help_003.png", cardPng(222, 236, 214, 520, 720, true)},
                      {"help_004.png", cardPng(238, 222, 214, 520, 720, true)},
                      // The news' banner, a line of the article wide.
                      {"news_001.png", cardPng(200, 160, 80, 440, 160)}});
  ok = ok && publish(root, "images/pack_icon", {{"pack_001.png", cardPng(90, 120, 180, 360, 200)}});
  // The canned cards: title "TV", pack 1, cards 1 to 5, each of subspecies 1 ("A"); a zip per card key holds
  // the pictures of its cards, named by card number.
  // Each card's face has a colour of its own; the fifth is the Varke card, narrower.
  const unsigned char faces[5][3] = {{150, 70, 70}, {70, 130, 80}, {70, 90, 160}, {150, 120, 60}, {120, 80, 140}};
  int face = 0;
  for (const char* key : {"TV01-001", "TV01-002", "TV01-003", "TV01-004", "TV01-005"}) {
    const std::string k = key;
    const std::string card = k + "A";
    const unsigned char* rgb = faces[face];
    const std::string picture = cardPng(rgb[0], rgb[1], rgb[2], face == 4 ? 80 : 160, 220);
    const std::string zoom = face == 4 ? cardPng(rgb[0], rgb[1], rgb[2], 420, 300) : cardPng(rgb[0], rgb[1], rgb[2], 300, 420);
    ++face;
    for (int kind : {0, 1}) {
      const std::string zip = root + "/" + data.cardZipPath(kind, k);
      const std::vector<loopback::ZipEntry> entries =
          kind == 0 ? std::vector<loopback::ZipEntry>{{card + "_m_f.png", picture}, {card + "_e_f.png", zoom}}
                    : std::vector<loopback::ZipEntry>{{card + "_c.png", cardPng(rgb[0], rgb[1], rgb[2], 280, 260)}};
      ok = ok && loopback::writeZip(zip, entries) && !readFile(zip).empty();
    }
  }
  return ok;
}

}  // namespace testserver
