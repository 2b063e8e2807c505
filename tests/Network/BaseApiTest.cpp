/*
 * Sends API requests to a scripted test server and checks what reaches the callback, the session
 * id and the stored tutorial step. A test queues a reply for a path, sends the request and pumps
 * until the callback has copied the response. BaseApiTest covers session handling and error texts
 * through user/get. TutorialFilterTest covers how answers are trimmed by tutorial step; the step
 * lives in shared user data, so it is set before a request is sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/SystemText.h"
#include "GameData/Network/MatchingApi.h"
#include "GameData/Network/MessageApi.h"
#include "GameData/Network/NoticeApi.h"
#include "GameData/Network/PackApi.h"
#include "GameData/Network/UserApi.h"
#include "Network/NetworkFixture.h"

namespace {

using testserver::Reply;
using testserver::Value;

class BaseApiTest : public NetworkFixture {
 protected:
  // Turns the asynchronous call into a blocking one: the callback fills locals of this frame while
  // pumpUntil runs, and the copy is returned.
  UserGetResponseData getUser() {
    UserGetResponseData result;
    bool done = false;
    UserGetRequestData data;
    UserApi::getInstance()->requestGet(data, [&](const UserGetResponseData& r) {
      result = r;
      done = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return done; }));
    return result;
  }
};

TEST_F(BaseApiTest, SessionIdFollowsEveryReadableAnswerOnly) {
  server->setSessionRequired(false);
  client->setSessionId("kept");
  struct Step {
    const char* name;
    Reply reply;
    const char* sessionAfter;
  } steps[] = {
      {"HTTP failure keeps it", Reply::value(Value::map({{"code", 200}, {"session_id", "x"}}), 503), "kept"},
      {"unreadable record keeps it", Reply::value(Value::map({{"code", 200}, {"session_id", "y"}, {"rank", "1"}})),
       "kept"},
      {"readable answer takes it", Reply::value(Value::map({{"code", 200}, {"session_id", "next"}})), "next"},
      {"a server error is readable too", Reply::value(Value::map({{"code", -201}, {"session_id", "after-error"}})),
       "after-error"},
      {"no session_id empties it", Reply::value(Value::map({{"code", 200}})), ""},
  };
  // The order matters, as each row starts from the id the one before left. The first two must
  // still show kept although their bodies carry x and y: a status of 503, or a string in the int
  // field rank, rejects the whole record.
  for (auto& s : steps) {
    server->enqueue("user/get", s.reply);
    getUser();
    EXPECT_EQ(client->getSessionId(), s.sessionAfter) << s.name;
  }
  // One more request shows that the emptied id is what goes out, not an older one.
  getUser();
  EXPECT_EQ(server->requests().back().decoded["session_id"].asString(), "");
}

TEST_F(BaseApiTest, AnEmptyCallbackReadsNothing) {
  const std::string session = client->getSessionId();
  server->enqueue("user/get", Reply::ok(Value::map({{"session_id", "other"}})));
  UserGetRequestData data;
  // The request is still sent, but without a callback its answer is not read, so the session_id in
  // it is not taken over.
  UserApi::getInstance()->requestGet(data, nullptr);
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(server->requests().size(), 1u);
  EXPECT_EQ(client->getSessionId(), session);
}

TEST_F(BaseApiTest, FailuresCarryTheLocalTextOfTheirCode) {
  server->setSessionRequired(false);  // the answer without a code has no session id either
  const std::string unknown = SystemText::get("ST_ERROR_NETWORK_UNKNOWN");
  struct Case {
    const char* name;
    Reply reply;
    // Code -201 has a local text, which replaces the server's; -3 has none and gets the unknown
    // text. Only the row with 200 keeps the server's message.
    int code;
    std::string message;
  } cases[] = {
      {"server code with a text", Reply::error(-201, "server text"), -201, SystemText::get("ST_ERROR_NETWORK_201")},
      {"server code without a text", Reply::error(-3, "server text"), -3, unknown},
      {"an int field holding a string", Reply::ok(Value::map({{"rank", "3"}})), NetworkClient::CODE_UNREADABLE,
       unknown},
      {"no code", Reply::value(Value::map({{"message", "server text"}})), NetworkClient::CODE_NOT_SET, unknown},
      {"HTTP status", Reply::raw("", 502), 502, unknown},
      {"success keeps the server's message", Reply::ok(Value::map({{"message", "ok text"}})), 200, "ok text"},
  };
  for (auto& c : cases) {
    server->enqueue("user/get", c.reply);
    const UserGetResponseData r = getUser();
    EXPECT_EQ(r.code, c.code) << c.name;
    EXPECT_EQ(r.message, c.message) << c.name;
  }
}

// Tutorial filters: the step is the player's when the answer arrives.
class TutorialFilterTest : public NetworkFixture {
 protected:
  void setStep(int step) { GameDataManager::getInstance()->getUserData()->setTutorialStep(step); }
  int step() { return GameDataManager::getInstance()->getUserData()->getTutorialStep(); }

  // Blocking send for the response type given. The reply is queued first, then send receives a
  // callback that copies the response into this frame. Callers pass a generic lambda, since the
  // callback's type exists only in here.
  template <typename Response, typename Call>
  Response call(const char* path, Reply reply, Call send) {
    server->enqueue(path, std::move(reply));
    Response result;
    bool done = false;
    send([&](const Response& r) {
      result = r;
      done = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return done; }));
    return result;
  }

  NoticeStatusResponseData status(Reply reply) {
    return call<NoticeStatusResponseData>("notice/status", std::move(reply), [](auto cb) {
      NoticeStatusRequestData d;
      NoticeApi::getInstance()->requestStatus(d, cb);
    });
  }
  MessageGetListResponseData presents(Reply reply) {
    return call<MessageGetListResponseData>("present/getlist", std::move(reply), [](auto cb) {
      MessageGetListRequestData d;
      MessageApi::getInstance()->requestGetList(d, cb);
    });
  }
};

// At step 3000 a notice with this body is the one that passes the filter, so the text must stay
// equal to what the filter looks for.
const char* const kRewardNotice =
    "チュートリアルクリア報酬がプレゼントボックスに送られました。プレゼントボックスを確認してみてください。";

Value notice(int seq, const std::string& body) { return Value::map({{"seq_no", seq}, {"body", body}}); }

// Counts of 5 and 6 tell untouched values from the trimmed 0 and 1.
Value statusAnswer(int step, Value notices) {
  return Value::map({{"message_check_count", 5},
                     {"friend_check_count", 6},
                     {"notices", std::move(notices)},
                     {"tutorial_step", step}});
}

TEST_F(TutorialFilterTest, NoticeStatus) {
  const Value two = Value::array({notice(1, "a"), notice(2, "b")});
  const Value rewards = Value::array({notice(1, "a"), notice(2, kRewardNotice), notice(3, kRewardNotice)});
  struct Case {
    int step;
    Value notices;
    // Expected counts after the trim. At 3000 friends is 0, and messages is 1 without a reward
    // notice and 0 with one; of two reward notices only the first, seq 2, stays. At 99999999 the
    // server's 5 and 6 pass unchanged. The other steps zero both counts but keep the notices.
    int messages, friends;
    std::vector<int> seqs;
  } cases[] = {
      {1000, two, 0, 0, {1, 2}},        {2000, two, 0, 0, {1, 2}},     {4000, two, 0, 0, {1, 2}},
      {5000, two, 0, 0, {1, 2}},        {3000, two, 1, 0, {}},         {3000, rewards, 0, 0, {2}},
      {3000, Value::array(), 1, 0, {}}, {99999999, two, 5, 6, {1, 2}},
  };
  for (auto& c : cases) {
    // Reset, so that the step found afterwards can only come from the answer.
    setStep(0);
    const auto r = status(Reply::ok(statusAnswer(c.step, c.notices)));
    SCOPED_TRACE(std::to_string(c.step) + " with " + c.notices.dump());
    EXPECT_EQ(step(), c.step);  // stored from the answer before the trims
    EXPECT_EQ(r.message_check_count, c.messages);
    EXPECT_EQ(r.friend_check_count, c.friends);
    std::vector<int> seqs;
    for (const auto& n : r.notices) seqs.push_back(n.seq_no);
    EXPECT_EQ(seqs, c.seqs);
  }
}

TEST_F(TutorialFilterTest, NoticeStatusFailureKeepsTheStoredStep) {
  // A server error, an HTTP failure and a step of the wrong type. None of them carries notices, so
  // at 3000 the message count ends at 1, as for the empty list in the test above.
  for (Reply reply : {Reply::error(-3, ""), Reply::raw("", 500), Reply::ok(Value::map({{"tutorial_step", "x"}}))}) {
    setStep(3000);
    const auto r = status(reply);
    EXPECT_NE(r.code, 200);
    EXPECT_EQ(step(), 3000);
    // The trims still run on the failed record, by the kept step.
    EXPECT_EQ(r.message_check_count, 1);
  }
}

TEST_F(TutorialFilterTest, NoticeConfirm) {
  struct Case {
    // At step 3000 a count of 4 is cut to 1, but 0 stays 0; at 1000 the 4 passes through.
    int step, count, expected;
  } cases[] = {{3000, 4, 1}, {3000, 0, 0}, {1000, 4, 4}};
  for (auto& c : cases) {
    setStep(c.step);
    const auto r = call<NoticeConfirmResponseData>(
        "notice/confirm", Reply::ok(Value::map({{"message_check_count", c.count}})), [](auto cb) {
          NoticeConfirmRequestData d;
          NoticeApi::getInstance()->requestConfirm(d, cb);
        });
    EXPECT_EQ(r.message_check_count, c.expected) << c.step;
  }
}

// Unlike in a notice, seq_no is a string here, so the expected lists below hold strings.
Value present(int seq, const std::string& title) {
  return Value::map({{"seq_no", std::to_string(seq)}, {"title", title}});
}

TEST_F(TutorialFilterTest, PresentGetList) {
  // Two presents bear the reward title, to show that just the first is kept at step 3000.
  const Value mixed =
      Value::array({present(1, "a"), present(2, "チュートリアルクリア報酬"), present(3, "チュートリアルクリア報酬")});
  struct Case {
    int step;
    Value list;
    // Expected for both counts. At 3000 they follow the trimmed list: 1 with a reward present, 0
    // without. At 1000, 2000, 4000 and 5000 the list is emptied, which the notices are not; at
    // 99999999 the server's 7 stays.
    int count;
    std::vector<std::string> seqs;
  } cases[] = {
      {1000, mixed, 0, {}},
      {2000, mixed, 0, {}},
      {4000, mixed, 0, {}},
      {5000, mixed, 0, {}},
      {3000, mixed, 1, {"2"}},
      {3000, Value::array({present(1, "a")}), 0, {}},
      {99999999, mixed, 7, {"1", "2", "3"}},
  };
  for (auto& c : cases) {
    setStep(c.step);
    const auto r = presents(Reply::ok(Value::map({{"check_count", 7}, {"total_count", 7}, {"presents", c.list}})));
    SCOPED_TRACE(c.step);
    EXPECT_EQ(r.check_count, c.count);
    EXPECT_EQ(r.total_count, c.count);
    std::vector<std::string> seqs;
    for (const auto& p : r.presents) seqs.push_back(p.seq_no);
    EXPECT_EQ(seqs, c.seqs);
  }
}

TEST_F(TutorialFilterTest, PresentReceiveAndDeleteAtTheRewardStep) {
  const Value counts = Value::map({{"check_count", 2}, {"total_count", 3}});
  // Step 3000 zeroes both counts of either answer; 1000 is the counter-check, where 2 and 3 come
  // through.
  for (int s : {3000, 1000}) {
    setStep(s);
    const auto received = call<MessageReceiveResponseData>("present/receive", Reply::ok(counts), [](auto cb) {
      MessageReceiveRequestData d;
      MessageApi::getInstance()->requestReceive(d, cb);
    });
    const auto deleted = call<MessageDeleteResponseData>("present/delete", Reply::ok(counts), [](auto cb) {
      MessageDeleteRequestData d;
      MessageApi::getInstance()->requestDelete(d, cb);
    });
    const int check = s == 3000 ? 0 : 2, total = s == 3000 ? 0 : 3;
    EXPECT_EQ(received.check_count, check);
    EXPECT_EQ(received.total_count, total);
    EXPECT_EQ(deleted.check_count, check);
    EXPECT_EQ(deleted.total_count, total);
  }
}

TEST_F(TutorialFilterTest, PackGetListAtTheDrawStep) {
  auto offer = [](int id, int type, int consume) {
    return Value::map({{"offer_id", id}, {"consume_type", type}, {"consume_id", consume}});
  };
  // Offers 2 and 4 have both consume_type 2 and consume_id 10000000. Offer 3 differs in the id
  // alone, so at step 4000 a filter by type only would wrongly let it through.
  const Value items = Value::array({offer(1, 1, 2), offer(2, 2, 10000000), offer(3, 2, 5), offer(4, 2, 10000000)});
  for (int s : {4000, 3000, 99999999}) {
    setStep(s);
    const auto r =
        call<PackGetListResponseData>("pack/getlist", Reply::ok(Value::map({{"items", items}})), [](auto cb) {
          PackGetListRequestData d;
          PackApi::getInstance()->requestGetList(d, cb);
        });
    std::vector<int> ids;
    for (const auto& i : r.items) ids.push_back(i.offer_id);
    EXPECT_EQ(ids, s == 4000 ? std::vector<int>({2, 4}) : std::vector<int>({1, 2, 3, 4})) << s;
  }
}

TEST_F(TutorialFilterTest, MatchingGetModeInTheFirstDuels) {
  auto mode = [](int id, int type) { return Value::map({{"mode_id", id}, {"type", type}}); };
  // Modes 3, 4 and 6 share type 2, yet at steps 1000 and 2000 only 4 of them stays, so the type
  // alone does not decide. Modes 1 and 5, of other types, stay too, and at 3000 all five pass.
  const Value modes = Value::array({mode(1, 1), mode(3, 2), mode(4, 2), mode(5, 3), mode(6, 2)});
  for (int s : {1000, 2000, 3000}) {
    setStep(s);
    const auto r =
        call<MatchingGetModeResponseData>("matching/getmode", Reply::ok(Value::map({{"result", modes}})), [](auto cb) {
          MatchingGetModeRequestData d;
          MatchingApi::getInstance()->requestGetMode(d, cb);
        });
    std::vector<int> ids;
    for (const auto& m : r.result) ids.push_back(m.mode_id);
    EXPECT_EQ(ids, s == 3000 ? std::vector<int>({1, 3, 4, 5, 6}) : std::vector<int>({1, 4, 5})) << s;
  }
}

}  // namespace
