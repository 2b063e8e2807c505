/*
 * Sends requests through the singleton client to a loopback server and compares the exact bytes
 * sent, the codes given to callbacks and to the fatal-error hook, and the texts looked up for
 * errors. Most tests queue a reply, send, pump until nothing is pending, and only then look at
 * what the lambdas captured or the server recorded. Clock, hook and session live in the singleton
 * and outlast a test, so the fixture's SetUp sets them anew. Tests declared with plain TEST have
 * no server and get no such reset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Core/NativeBridge.h"
#include "Core/SystemText.h"
#include "Engine/Director.h"
#include "GameData/Network/BaseResponseData.h"
#include "GameData/Network/BattleApi.h"
#include "GameData/Network/CardApi.h"
#include "GameData/Network/DeckApi.h"
#include "GameData/Network/MatchingApi.h"
#include "GameData/Network/UserApi.h"
#include "Network/NetworkFixture.h"

namespace {

using testserver::Reply;
using testserver::Value;

// std::tm counts years from 1900 and months from 0, so 2016 and 3 become 116 and 2. timegm reads
// the fields as UTC whatever TZ says, and the microseconds are added last because time_t
// arithmetic here is in whole seconds.
std::chrono::system_clock::time_point utc(int year, int month, int day, int h, int m, int s, int micros) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = h;
  t.tm_min = m;
  t.tm_sec = s;
  return std::chrono::system_clock::from_time_t(timegm(&t)) + std::chrono::microseconds(micros);
}

// msgpack str header + bytes (the texts here are shorter than 256 bytes).
std::string str(const std::string& s) {
  // Up to 31 bytes, the length sits in the low five bits of the header: "session_id" has 10 bytes
  // and gets 0xaa. A 32-character MD5 text is already too long for that and starts with d9 20.
  if (s.size() < 32) return std::string(1, static_cast<char>(0xa0 | s.size())) + s;
  return std::string("\xd9", 1) + static_cast<char>(s.size()) + s;
}

class NetworkClientTest : public NetworkFixture {
 protected:
  // With TZ set to UTC, local and UTC formatting of the clock give the same digits, so the
  // expected texts do not depend on the machine. tzset() makes the C library take up the new
  // value.
  void SetUp() override {
    NetworkFixture::SetUp();
    setenv("TZ", "UTC", 1);
    tzset();
  }

  // The common part of a request body as the client must write it at the fixed clock.
  std::string commonBytes(const std::string& session, const std::string& clientTime) {
    // Holds five key/value pairs in the order they are sent, with the checksum taken over the
    // client time followed by the salt. The map header is left to the caller because it counts the
    // request's own fields too: 0x80 + 5 + own fields.
    return str("session_id") + str(session) + str("platform") + str("Android") + str("checksum") +
           str(testserver::LoopbackServer::md5Hex(
               clientTime + engine::Settings::getInstance()->getString(NetworkClient::MESSAGE_SALT_SETTING))) +
           str("app_version") + str(NativeBridge::getAppVersion()) + str("client_time") + str(clientTime);
  }

  // Call it only after a request has reached the server, since back() needs a non-empty list.
  std::string lastBody() { return server->requests().back().body; }
};

TEST_F(NetworkClientTest, GoldenRequestBytes) {
  const std::string session = client->getSessionId();
  client->setClock([] { return utc(2016, 3, 15, 9, 7, 3, 42); });
  const std::string time = "2016-03-15 09:07:03.000042";

  MatchingGetUseCardRequestData useCard;
  useCard.battle_id = 3000000000u;  // above the signed range: uint32
  MatchingApi::getInstance()->requestGetUseCard(useCard, nullptr);
  ASSERT_TRUE(pumpAll());
  // Five common pairs and one own field make 0x86. 3000000000 is 0xb2d05e00, written as ce and
  // four bytes; the explicit length 5 keeps the final zero byte, which would otherwise end the
  // literal.
  EXPECT_EQ(lastBody(),
            "\x86" + commonBytes(session, time) + str("battle_id") + std::string("\xce\xb2\xd0\x5e\x00", 5));

  BattleLogRequestData log;
  log.battle_id = 5;
  log.turn = -33;
  log.get_type = 3;
  BattleApi::getInstance()->requestLog(log, nullptr);
  ASSERT_TRUE(pumpAll());
  // Three own fields make 0x88. One byte can hold negative numbers down to -32 only, so -33 takes
  // the int8 form d0 df, while 5 and 3 fit in a single byte.
  EXPECT_EQ(lastBody(), "\x88" + commonBytes(session, time) + str("battle_id") + "\x05" + str("turn") + "\xd0\xdf" +
                            str("get_type") + "\x03");

  CardExchangeExpRequestData exchange;  // an empty list is still written
  CardApi::getInstance()->requestExchangeExp(exchange, nullptr);
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(lastBody(), "\x86" + commonBytes(session, time) + str("cards") + "\x90");

  DeckSaveRequestData deck;
  deck.deck_id = 1;
  deck.name = "デッキ";
  InDeckCard varke;
  varke.seq_no = 100;
  varke.card_id = 70000;
  varke.subspecies_no = 1;
  varke.order = -1;
  deck.card.push_back(varke);
  DeckApi::getInstance()->requestSave(deck, nullptr);
  ASSERT_TRUE(pumpAll());
  // 0x91 is a list of one, 0x84 a map of four pairs. 70000 is 0x00011170, too big for 16 bits, so
  // it takes ce and four bytes, again with an explicit length because of the zero byte inside. The
  // name is 9 bytes of UTF-8, and str() counts bytes, not characters.
  EXPECT_EQ(lastBody(), "\x88" + commonBytes(session, time) + str("deck_id") + "\x01" + str("name") + str("デッキ") +
                            str("card") + "\x91\x84" + str("seq_no") + "\x64" + str("card_id") +
                            std::string("\xce\x00\x01\x11\x70", 5) + str("subspecies_no") + "\x01" + str("order") +
                            "\xff");
}

TEST_F(NetworkClientTest, ClientTimePadsSingleDigitDaysAndTheChecksumCoversTheTextAsSent) {
  const struct {
    int day;
    const char* expected;
  } cases[] = {{5, "2016-03-5  09:07:03.000042"}, {15, "2016-03-15 09:07:03.000042"}};
  // Day 5 is written as "5" plus a blank to fill two columns, and then comes the usual separator,
  // hence two blanks before the hour.
  for (const auto& c : cases) {
    // The clock refers to the loop's case, so the request has to be finished before the iteration
    // ends.
    client->setClock([&c] { return utc(2016, 3, c.day, 9, 7, 3, 42); });
    UserGetRequestData data;
    UserApi::getInstance()->requestGet(data, nullptr);
    ASSERT_TRUE(pumpAll());
    EXPECT_EQ(server->requests().back().decoded["client_time"].asString(), c.expected);
  }
  // The server checked each checksum against its own MD5 of the text it received.
}

// Ids are compared with the first one rather than with a constant, because the singleton's counter
// runs on from earlier tests. The null record returns 0 and takes no id, so the next send gets
// first + 1, and the Api class draws from the same counter.
TEST_F(NetworkClientTest, RequestIdsCountEverySendAndANullRecordSendsNothing) {
  UserGetRequestData data;
  const int first = client->request("user/get", &data, nullptr);
  EXPECT_EQ(client->request("user/get", nullptr, [](const NetworkClient::Code&, const msgpack::object&) {}), 0);
  EXPECT_EQ(client->request("user/get", &data, nullptr), first + 1);
  EXPECT_EQ(UserApi::getInstance()->requestGet(data, nullptr), first + 2);
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(server->requests().size(), 3u);
}

// One answer and the two codes it must lead to. They differ when the body was readable but reports
// an error: the callback then gets 200 for the delivery, and the hook gets the server's own code.
struct CodeCase {
  const char* name;
  Reply reply;
  int callbackCode;  // what the callback gets
  int hookCode;      // what the hook is offered; 0: not offered
};

// Takes the code as a Value so that a case can also pass text in place of a number.
Value envelope(Value code) { return Value::map({{"code", code}, {"message", "m"}, {"session_id", "s"}}); }

TEST_F(NetworkClientTest, ResultCodes) {
  // The map header still promises three pairs, so a body cut short by three bytes ends inside the
  // map.
  std::string truncated = envelope(200).bytes();
  truncated.resize(truncated.size() - 3);
  Value nonStringKey = envelope(200);
  nonStringKey.add(Value(7), Value(1));
  // The second "code" is -1, so a reader that let the last one win would offer -1 to the hook.
  Value duplicate = envelope(200);
  duplicate.add(Value("code"), Value(-1));
  // An HTTP error status outranks the body: status 500 with code -1 inside gives 500 on both
  // sides. The huge array header announces 4294967295 elements with none behind it, and must end
  // as an unreadable body like the other malformed ones.
  const CodeCase cases[] = {
      {"HTTP 500 with a well-formed error body", Reply::value(envelope(-1), 500), 500, 500},
      {"HTTP 404 without a body", Reply::raw("", 404), 404, 404},
      {"dropped connection", Reply::dropped(), NetworkClient::CODE_NO_RESPONSE, NetworkClient::CODE_NO_RESPONSE},
      {"empty body", Reply::raw(""), NetworkClient::CODE_UNREADABLE, NetworkClient::CODE_UNREADABLE},
      {"nil", Reply::value(Value()), NetworkClient::CODE_UNREADABLE, NetworkClient::CODE_UNREADABLE},
      {"array", Reply::value(Value::array({1, 2})), NetworkClient::CODE_UNREADABLE, NetworkClient::CODE_UNREADABLE},
      {"not msgpack", Reply::raw("\xc1garbage"), NetworkClient::CODE_UNREADABLE, NetworkClient::CODE_UNREADABLE},
      {"truncated map", Reply::raw(truncated), NetworkClient::CODE_UNREADABLE, NetworkClient::CODE_UNREADABLE},
      {"non-string key", Reply::value(nonStringKey), NetworkClient::CODE_UNREADABLE, NetworkClient::CODE_UNREADABLE},
      {"code of the wrong type", Reply::value(envelope("200")), NetworkClient::CODE_UNREADABLE,
       NetworkClient::CODE_UNREADABLE},
      {"a huge array header in a short body", Reply::raw(std::string("\xdd\xff\xff\xff\xff", 5)),
       NetworkClient::CODE_UNREADABLE, NetworkClient::CODE_UNREADABLE},
      {"no code", Reply::value(Value::map({{"message", ""}})), 200, NetworkClient::CODE_NOT_SET},
      {"server error", Reply::value(envelope(-1)), 200, -1},
      {"success", Reply::value(envelope(200)), 200, 0},
      {"duplicate code: the first counts", Reply::value(duplicate), 200, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server->enqueue("user/get", c.reply);
    int hookCode = 0;
    int callbackCode = 0;
    // Set again for each case because a failure uses the hook up. Returning false lets the failure
    // go on to the callback, so one request fills both variables.
    client->setFatalErrorDelegate([&hookCode](const NetworkClient::Code& code, const std::string&) {
      hookCode = code;
      return false;
    });
    UserGetRequestData data;
    client->request("user/get", &data,
                    [&callbackCode](const NetworkClient::Code& code, const msgpack::object&) { callbackCode = code; });
    ASSERT_TRUE(pumpAll());
    EXPECT_EQ(callbackCode, c.callbackCode);
    EXPECT_EQ(hookCode, c.hookCode);
  }
}

TEST_F(NetworkClientTest, RefusedConnectionIsNoResponse) {
  // The server is destroyed when the lambda returns, so its port no longer has a listener; only
  // the copied URL remains.
  const std::string deadUrl = [] {
    testserver::LoopbackServer gone("");
    return gone.baseUrl();
  }();
  GameDataManager::getInstance()->getUrlData()->setApiEndPoint(deadUrl);
  int callbackCode = 0;
  UserGetRequestData data;
  client->request("user/get", &data,
                  [&callbackCode](const NetworkClient::Code& code, const msgpack::object&) { callbackCode = code; });
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(callbackCode, NetworkClient::CODE_NO_RESPONSE);
}

TEST_F(NetworkClientTest, TheHookIsUsedUpByOneFailure) {
  std::vector<std::string> hookMessages;
  std::vector<int> callbackCodes;
  auto callback = [&callbackCodes](const NetworkClient::Code& code, const msgpack::object&) {
    callbackCodes.push_back(code);
  };
  client->setFatalErrorDelegate([&hookMessages](const NetworkClient::Code& code, const std::string& message) {
    hookMessages.push_back(std::to_string(code) + ":" + message);
    return true;  // handled: the callback is dropped
  });
  // The text contains %s to check that the message reaches the hook as it stands and is not
  // treated as a format.
  server->enqueue("user/get", Reply::error(-1, "server says %s"));
  server->enqueue("user/get", Reply::error(-2, "second"));
  UserGetRequestData data;
  client->request("user/get", &data, callback);
  // Finishing the first request before sending the second makes sure that error -1, not -2, meets
  // the hook.
  ASSERT_TRUE(pumpAll());
  client->request("user/get", &data, callback);
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(hookMessages, std::vector<std::string>{"-1:server says %s"});
  // The single 200 comes from the second request: the hook swallowed the first failure and was
  // gone by the second.
  EXPECT_EQ(callbackCodes, std::vector<int>{200});

  // A success neither calls nor clears the hook.
  int calls = 0;
  client->setFatalErrorDelegate([&calls](const NetworkClient::Code&, const std::string&) { return ++calls, true; });
  // Nothing is queued now, so the server gives its default successful answer.
  client->request("user/get", &data, callback);
  ASSERT_TRUE(pumpAll());
  server->enqueue("user/get", Reply::error(-3, ""));
  client->request("user/get", &data, callback);
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(calls, 1);
  // The added 200 belongs to the success; the -3 failure went to the hook, which returned true and
  // so dropped the callback.
  EXPECT_EQ(callbackCodes, (std::vector<int>{200, 200}));
}

TEST_F(NetworkClientTest, OutOfOrderCompletionsReachTheirOwnCallbacks) {
  // Replies are handed out in order of arrival, so the delayed one must go to the first request.
  server->enqueue("user/get", Reply::ok(Value::map({{"name", "slow"}})).after(150));
  server->enqueue("user/get", Reply::ok(Value::map({{"name", "fast"}})));
  std::vector<std::string> order;
  auto named = [&order](const std::string& expected) {
    // The expected name is captured by copy because the callback runs long after named() has
    // returned.
    return [&order, expected](const UserGetResponseData& r) {
      EXPECT_EQ(r.name, expected);
      order.push_back(r.name);
    };
  };
  UserGetRequestData data;
  UserApi::getInstance()->requestGet(data, named("slow"));
  // Wait until the server holds the slow one, so the fast one is surely second to arrive there.
  ASSERT_TRUE(pumpUntil([this] { return server->requests().size() == 1; }));
  UserApi::getInstance()->requestGet(data, named("fast"));
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
}

TEST(NetworkClientTextTest, ErrorTexts) {
  NetworkClient* client = NetworkClient::getInstance();
  EXPECT_EQ(client->getErrorCodeMessage(NetworkClient::CODE_SUCCESS), "");
  // The key is built from the digits without the minus sign: -201 looks up ST_ERROR_NETWORK_201.
  EXPECT_EQ(client->getErrorCodeMessage(static_cast<NetworkClient::Code>(-201)),
            SystemText::get("ST_ERROR_NETWORK_201"));
  for (int code : {int{NetworkClient::CODE_NO_RESPONSE}, -3, 404, int{NetworkClient::CODE_UNREADABLE}})
    EXPECT_EQ(client->getErrorCodeMessage(static_cast<NetworkClient::Code>(code)),
              SystemText::get("ST_ERROR_NETWORK_UNKNOWN"))
        << code;
  EXPECT_TRUE(client->existErrorCodeMessage(static_cast<NetworkClient::Code>(-1503)));
  EXPECT_FALSE(client->existErrorCodeMessage(static_cast<NetworkClient::Code>(-5)));
  // The sign counts: -201 has a text of its own, 201 has none.
  EXPECT_FALSE(client->existErrorCodeMessage(static_cast<NetworkClient::Code>(201)));
}

TEST(NetworkClientTextTest, MessageElements) {
  NetworkClient* client = NetworkClient::getInstance();
  // An element runs from <name=" to the next "/>. The last one lacks that ending, which gives an
  // empty text just as a missing name does.
  const std::string message = R"(<description="止めます"/><start_dt="20160305090000"/><end_dt="x)";
  EXPECT_EQ(client->getErrorMessageElementFromTag(message, "description"), "止めます");
  EXPECT_EQ(client->getErrorMessageElementFromTag(message, "start_dt"), "20160305090000");
  EXPECT_EQ(client->getErrorMessageElementFromTag(message, "end_dt"), "");  // no closing
  EXPECT_EQ(client->getErrorMessageElementFromTag(message, "title"), "");   // no opening
}

}  // namespace

namespace {

TEST_F(NetworkClientTest, AnswersArriveOnceThroughTheFrameLoop) {
  int calls = 0;
  UserGetRequestData data;
  UserApi::getInstance()->requestGet(data, [&calls](const UserGetResponseData& r) {
    EXPECT_EQ(r.code, 200);
    ++calls;
  });
  // Only frames deliver here: no pump until the answer has come.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (calls == 0 && std::chrono::steady_clock::now() < end) {
    engine::HttpClient::getInstance()->waitForResponse(std::chrono::milliseconds(5));
    engine::Director::getInstance()->mainLoop(1.0f / 60);
  }
  EXPECT_EQ(calls, 1);
  // One more frame and a direct pump must not deliver the same answer again.
  engine::Director::getInstance()->mainLoop(1.0f / 60);
  engine::HttpClient::getInstance()->pump();
  EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

TEST(NetworkClientCompletionTest, AnAnswerForNoPendingRequestStillReachesTheHook) {
  NetworkClient* client = NetworkClient::getInstance();
  int hookCode = 0;
  client->setFatalErrorDelegate([&hookCode](const NetworkClient::Code& code, const std::string&) {
    hookCode = code;
    return false;
  });
  auto request = std::make_shared<engine::HttpRequest>();
  // The tag is what ties an answer to its pending request, and this one matches none, so only the
  // hook can learn of the failure.
  request->setTag("not a number");
  engine::HttpResponse response(request);  // no answer at all: -1
  client->onHttpRequestCompleted(nullptr, &response);
  EXPECT_EQ(hookCode, NetworkClient::CODE_NO_RESPONSE);
  // The lambda refers to a local variable and no fixture resets the hook here, so it is removed
  // before the test returns.
  client->setFatalErrorDelegate(nullptr);
}

}  // namespace
