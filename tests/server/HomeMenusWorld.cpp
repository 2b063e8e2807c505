/*
 * Plays the server side of the present, friend, ranking and mission menus from data held in
 * memory. install() builds one State, which the handlers share and keep alive through a
 * shared_ptr. Handlers that read or change it lock its mutex, because the loopback server calls
 * handlers outside its own lock. Changes last until the session/init handler puts the starting
 * data back. friend/search, friend/request, the ranking and the missions touch no state and answer
 * from fixed data and the request.
 */
#include "server/HomeMenusWorld.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testserver {

namespace {

// attachType 1 adds attachValue to the balance that attachId names ("0" medal, "1" exp, "2" gem),
// and type 2 with id "1" adds it to item1. Type 0 changes no balance.
struct Present {
  int seqNo;
  std::string title;
  std::string body;
  int attachType;
  std::string attachId;
  int attachValue;
  bool important;
  int status;  // 0 new, 1 seen, 2 received and kept
};

struct Player {
  std::string userId;
  std::string name;
  int rank;
  int cardId;
  int subspeciesNo;
};

struct State {
  std::mutex mutex;
  void reset();
  std::vector<Present> presents;
  std::vector<Player> friends;
  std::vector<std::pair<int, Player>> requests;  // friend_request_id, who asked
  int medal = 100;
  int exp = 0;
  int gem = 50;
  int item1 = 3;
};

// Does not lock: the caller must hold the mutex, or be the sole owner as install() is. The fields
// are set one by one because the mutex keeps a State from being assigned as a whole.
void State::reset() {
  State* s = this;
  s->medal = 100;
  s->exp = 0;
  s->gem = 50;
  s->item1 = 3;
  // Six of these seven have status 0, so the first present/getlist reports check_count 6 and
  // total_count 7.
  s->presents = {
      {1001, "ようこそ", "ヴァルケの森へようこそ。\nプレゼントを受け取りましょう。", 0, "", 0, false, 0},
      {1002, "ログインボーナス", "1日目のボーナスです。", 1, "0", 100, false, 0},
      {1003, "ログインボーナス", "2日目のボーナスです。", 1, "0", 100, false, 0},
      {1004, "ログインボーナス", "3日目のボーナスです。", 1, "0", 100, false, 0},
      {1005, "強化石プレゼント", "強化石をお届けします。", 2, "1", 2, false, 0},
      {1006, "大切なお知らせ", "メンテナンスのお知らせです。", 0, "", 0, true, 1},
      {1007, "記念カード", "記念のカードです。", 3, "1,1", 1, true, 0},
  };
  s->friends = {{"100000011", "ミナト", 12, 1, 1}, {"100000012", "カエデ", 8, 0, 0}};
  s->requests = {{501, {"100000013", "ソラ", 5, 2, 1}}};
}

// The numbers stay numbers here, while messageOf() sends its numbers and its flag as strings.
Value userOf(const Player& p) {
  return Value::map({{"user_id", p.userId},
                     {"name", p.name},
                     {"rank", p.rank},
                     {"favorite_card_id", p.cardId},
                     {"favorite_card_subspecies_no", p.subspeciesNo}});
}

Value messageOf(const Present& p) {
  return Value::map({{"seq_no", std::to_string(p.seqNo)},
                     {"receive_date", "2016-03-05 09:07:03"},
                     {"title", p.title},
                     {"body", p.body},
                     {"attach_type", std::to_string(p.attachType)},
                     {"attach_id", p.attachId},
                     {"attach_value", std::to_string(p.attachValue)},
                     {"is_important", p.important ? "1" : "0"},
                     {"status", std::to_string(p.status)}});
}

int countNew(const State& s) {
  return static_cast<int>(std::count_if(s.presents.begin(), s.presents.end(), [](const Present& p) { return p.status == 0; }));
}

Value seqNos(const std::vector<int>& list) {
  Value out = Value::array();
  for (int n : list) out.items().push_back(Value(n));
  return out;
}

// Order and duplicates stay as sent, so each handler has to cope with a number that comes twice.
std::vector<int> requestedSeqNos(const RecordedRequest& req) {
  std::vector<int> out;
  for (const Value& v : req.decoded["seq_no"].items()) out.push_back(static_cast<int>(v.asInt()));
  return out;
}

// Reads the box without locking, so the caller holds the mutex and calls this after its changes:
// deleting the new message 1001 at the start gives check_count 5 and total_count 6.
Value counts(const State& s, Value fields) {
  fields.set("check_count", Value(countNew(s)));
  fields.set("total_count", Value(static_cast<int>(s.presents.size())));
  return fields;
}

void installPresents(LoopbackServer& server, const std::shared_ptr<State>& state) {
  server.setHandler("present/getlist", [state](const RecordedRequest&) {
    std::lock_guard<std::mutex> lock(state->mutex);
    Value list = Value::array();
    for (const Present& p : state->presents) list.items().push_back(messageOf(p));
    return Reply::ok(counts(*state, Value::map({{"presents", list}})));
  });
  server.setHandler("present/confirm", [state](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(state->mutex);
    std::vector<int> done;
    for (int seqNo : requestedSeqNos(req)) {
      for (Present& p : state->presents) {
        // Only a new message moves to seen; one already seen or received stays as it is and is
        // left out of the answer. A number sent twice is therefore answered once.
        if (p.seqNo == seqNo && p.status == 0) {
          p.status = 1;
          done.push_back(seqNo);
        }
      }
    }
    return Reply::ok(Value::map({{"seq_no", seqNos(done)}}));
  });
  server.setHandler("present/receive", [state](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(state->mutex);
    std::vector<int> done;
    Value items = Value::array();
    bool points = false;
    for (int seqNo : requestedSeqNos(req)) {
      auto it = std::find_if(state->presents.begin(), state->presents.end(),
                             [seqNo](const Present& p) { return p.seqNo == seqNo; });
      // A number that is not in the box is skipped, while a message kept as received ends the
      // whole request with an error. So a number sent twice is skipped the second time for an
      // ordinary message but fails for an important one.
      if (it == state->presents.end()) continue;
      if (it->status == 2) return Reply::error(-801, "already received");
      if (it->attachType == 1 && it->attachId == "0") state->medal += it->attachValue;
      if (it->attachType == 1 && it->attachId == "1") state->exp += it->attachValue;
      if (it->attachType == 1 && it->attachId == "2") state->gem += it->attachValue;
      // One point attachment is enough for the answer to carry all three balances.
      points = points || it->attachType == 1;
      if (it->attachType == 2 && it->attachId == "1") {
        state->item1 += it->attachValue;
        // The count is the new total, not the gain: 3 at the start plus the 2 of message 1005
        // gives "5".
        items.items().push_back(Value::map({{"item_id", "1"},
                                            {"count", std::to_string(state->item1)},
                                            {"regist_date", "2016-03-05 09:07:03"},
                                            {"update_date", "2016-03-05 09:07:03"}}));
      }
      done.push_back(seqNo);
      // An important message stays in the box, received; any other is gone.
      if (it->important) {
        it->status = 2;
      } else {
        // The erase invalidates the iterator, so the attachment has to be booked before this step.
        state->presents.erase(it);
      }
    }
    Value balances = Value::array();
    // These are totals too: receiving 1002 and 1003 at the start gives 300 medals, 0 exp and 50
    // gems. Without a point attachment the list stays empty.
    if (points) {
      balances.items().push_back(Value::map({{"point_id", "0"}, {"count", std::to_string(state->medal)}}));
      balances.items().push_back(Value::map({{"point_id", "1"}, {"count", std::to_string(state->exp)}}));
      balances.items().push_back(Value::map({{"point_id", "2"}, {"count", std::to_string(state->gem)}}));
    }
    return Reply::ok(counts(*state, Value::map({{"seq_no", seqNos(done)},
                                                {"user_card_growth", Value::array()},
                                                {"user_card_state", Value::array()},
                                                {"user_item", items},
                                                {"user_point", balances}})));
  });
  server.setHandler("present/delete", [state](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(state->mutex);
    std::vector<int> done;
    for (int seqNo : requestedSeqNos(req)) {
      const auto before = state->presents.size();
      // Status and importance make no difference here, and an attachment not yet received goes
      // without being added to a balance.
      state->presents.erase(std::remove_if(state->presents.begin(), state->presents.end(),
                                           [seqNo](const Present& p) { return p.seqNo == seqNo; }),
                            state->presents.end());
      // The size tells whether anything went, so unknown numbers and repeats are left out of the
      // answer.
      if (state->presents.size() != before) done.push_back(seqNo);
    }
    return Reply::ok(counts(*state, Value::map({{"seq_no", seqNos(done)}})));
  });
}

void installFriends(LoopbackServer& server, const std::shared_ptr<State>& state) {
  server.setHandler("friend/get", [state](const RecordedRequest&) {
    std::lock_guard<std::mutex> lock(state->mutex);
    Value list = Value::array();
    for (const Player& p : state->friends) list.items().push_back(userOf(p));
    return Reply::ok(Value::map({{"friends", list}}));
  });
  server.setHandler("friend/get_request", [state](const RecordedRequest&) {
    std::lock_guard<std::mutex> lock(state->mutex);
    Value list = Value::array();
    for (const auto& [id, p] : state->requests) {
      Value user = userOf(p);
      user.set("friend_request_id", Value(id));
      list.items().push_back(user);
    }
    return Reply::ok(Value::map({{"result", list}}));
  });
  server.setHandler("friend/accept", [state](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(state->mutex);
    const int id = static_cast<int>(req.decoded["friend_request_id"].asInt());
    auto it = std::find_if(state->requests.begin(), state->requests.end(), [id](const auto& r) { return r.first == id; });
    if (it == state->requests.end()) return Reply::error(-303, "no such request");
    // Copied to the friends before the erase destroys the entry. A second accept of the same id
    // finds nothing and gets the error.
    state->friends.push_back(it->second);
    state->requests.erase(it);
    return Reply::ok(Value::map({{"friend_request_id", id}}));
  });
  server.setHandler("friend/refuse", [state](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(state->mutex);
    const int id = static_cast<int>(req.decoded["friend_request_id"].asInt());
    auto it = std::find_if(state->requests.begin(), state->requests.end(), [id](const auto& r) { return r.first == id; });
    if (it == state->requests.end()) return Reply::error(-303, "no such request");
    state->requests.erase(it);
    return Reply::ok(Value::map({{"friend_request_id", id}}));
  });
  server.setHandler("friend/remove", [state](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(state->mutex);
    const std::string id = req.decoded["friend_id"].asString();
    auto it = std::find_if(state->friends.begin(), state->friends.end(), [&id](const Player& p) { return p.userId == id; });
    if (it == state->friends.end()) return Reply::error(-306, "not a friend");
    state->friends.erase(it);
    return Reply::ok(Value::map({{"friend_id", id}}));
  });
  // Any word finds the same two players, the one searched by id first.
  server.setHandler("friend/search", [](const RecordedRequest& req) {
    const std::string word = req.decoded["search_word"].asString();
    if (word.empty()) return Reply::error(-312, "no search word");
    Value list = Value::array();
    list.items().push_back(userOf({word, "ヒカリ", 20, 1, 1}));
    // The first player takes the searched word as id, so this one is dropped when the word is its
    // own id; otherwise two results would share it.
    if (word != "100000022") list.items().push_back(userOf({"100000022", "アオイ", 3, 0, 0}));
    return Reply::ok(Value::map({{"has_next_page", 0}, {"result", list}}));
  });
  // Echoes the id and stores nothing, so neither the friends nor the open requests change.
  server.setHandler("friend/request", [](const RecordedRequest& req) {
    return Reply::ok(Value::map({{"friend_id", req.decoded["friend_id"].asString()}}));
  });
}

void installRankingAndMissions(LoopbackServer& server) {
  server.setHandler("ranking/getlist", [](const RecordedRequest&) {
    Value list = Value::array();
    // The ranking follows the order of this array, not the rank field: a player of rank 12 comes
    // fourth, before one of rank 30.
    const Player rankers[] = {{"100000031", "レン", 40, 1, 1},  {"100000032", "ユイ", 38, 2, 1},
                              {"100000033", "ハル", 35, 0, 0},  {"100000011", "ミナト", 12, 1, 1},
                              {"100000034", "ナギ", 30, 1, 1}};
    int position = 1;
    for (const Player& p : rankers) {
      Value row = userOf(p);
      // Computed before the next line advances position: the first row gets 5000 - 350 = 4650 and
      // the fifth 3250. With the two lines swapped the first would get 4300.
      row.set("rank_point", Value(5000 - position * 350));
      row.set("ranking", Value(position++));
      list.items().push_back(row);
    }
    return Reply::ok(Value::map(
        {{"rank", 1}, {"rank_point", 1230}, {"ranking", 42}, {"summary_date", "2016-03-05 00:00:00"}, {"list", list}}));
  });
  server.setHandler("mission/getlist", [](const RecordedRequest&) {
    struct Mission {
      int type;
      const char* text;
      int goal;
      int progress;
      int attachType;
      const char* attachId;
      int value;
    };
    // Progress goes out as it stands, so a mission can be short of its goal (4 of 10), at it (1 of
    // 1) or past it (52 of 50).
    const Mission missions[] = {
        {0, "フリーバトルで1回勝利する", 1, 1, 1, "0", 50},  {0, "フレンドバトルを3回行う", 3, 1, 1, "1", 100},
        {0, "カードを1枚強化する", 1, 0, 2, "1", 1},         {1, "累計10回勝利する", 10, 4, 1, "2", 5},
        {1, "カードを50枚集める", 50, 52, 1, "0", 500},      {3, "非公開のミッション", 1, 0, 1, "0", 1},
    };
    Value list = Value::array();
    for (const Mission& m : missions) {
      list.items().push_back(Value::map({{"mission_type", m.type},
                                         {"target_text", m.text},
                                         {"target_point", m.goal},
                                         {"current_point", m.progress},
                                         {"start_date", "2016-03-01 00:00:00"},
                                         {"end_date", "2016-03-31 23:59:59"},
                                         {"attach_type", m.attachType},
                                         {"attach_id", m.attachId},
                                         {"attach_value", m.value}}));
    }
    return Reply::ok(Value::map({{"missions", list}}));
  });
}

}  // namespace

// Call it after the canned session/init handler is set: that handler is picked up here once and
// wrapped, and a later setHandler() for the path would replace the reset as well.
void HomeMenusWorld::install(LoopbackServer& server) {
  const auto state = std::make_shared<State>();
  state->reset();
  // Each new session (a launch of the game) finds the box and the friends as they were at the start.
  server.setHandler("session/init", [state, canned = server.handler("session/init")](const RecordedRequest& req) {
    {
      // The lock covers the reset alone and is released before the canned handler runs. A reply
      // queued for session/init bypasses this handler, so the world then keeps its changes.
      std::lock_guard<std::mutex> lock(state->mutex);
      state->reset();
    }
    return canned ? canned(req) : Reply::ok();
  });
  installPresents(server, state);
  installFriends(server, state);
  installRankingAndMissions(server);
}

}  // namespace testserver
