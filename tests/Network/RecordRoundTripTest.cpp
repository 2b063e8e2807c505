/*
 * Runs each listed API call against the loopback server and compares the record the client read
 * with what the server's schema says it should hold. An endpoint entry hides the Api, request and
 * response types behind one send function, which turns the response record back into a generic
 * Value. roundTrip() queues a reply, sends a default request and waits for that Value. One test
 * fills every response field with sample data, another sends none of them, and both compare dumps.
 * The requests themselves are judged by the server, and its complaints become failures in the
 * fixture's TearDown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BattleApi.h"
#include "GameData/Network/CardApi.h"
#include "GameData/Network/DeckApi.h"
#include "GameData/Network/DeviceApi.h"
#include "GameData/Network/EchodataApi.h"
#include "GameData/Network/FriendApi.h"
#include "GameData/Network/HelpApi.h"
#include "GameData/Network/MasterDataApi.h"
#include "GameData/Network/MatchingApi.h"
#include "GameData/Network/MessageApi.h"
#include "GameData/Network/MissionApi.h"
#include "GameData/Network/NoticeApi.h"
#include "GameData/Network/PackApi.h"
#include "GameData/Network/RankingApi.h"
#include "GameData/Network/SessionApi.h"
#include "GameData/Network/ShopApi.h"
#include "GameData/Network/SuccessionApi.h"
#include "GameData/Network/UrlApi.h"
#include "GameData/Network/UserApi.h"
#include "Network/NetworkFixture.h"
#include "server/Schema.h"

namespace {

using testserver::Reply;
using testserver::Schema;
using testserver::Value;

// Sends a default request of the endpoint and hands over the answer as read by the client.
struct Endpoint {
  const char* path;
  // Takes the function that will receive the answer; it is called later, while responses are being
  // pumped, not during send itself.
  std::function<void(std::function<void(Value)>)> send;
};

// All three types are deduced from the member pointer, so a table row needs only the path and the
// method. This works as long as the method takes its request by non-const reference and a callback
// with a const response.
template <typename Api, typename Request, typename Response>
Endpoint endpoint(const char* path, int (Api::*op)(Request&, std::function<void(const Response&)>)) {
  // done is copied into the inner lambda because the answer comes after send has returned. The
  // request is a local that ends with the call.
  return {path, [op](std::function<void(Value)> done) {
            Request request;
            (Api::getInstance()->*op)(request, [done](const Response& r) { done(toValue(r)); });
          }};
}

const std::vector<Endpoint>& endpoints() {
  // Built once, on first use. A new API call needs a row here as well as an entry in the server's
  // schema, or the count check below fails; the path must be spelled as in the schema, since it is
  // used both to look up the fields and to queue the reply.
  static const std::vector<Endpoint> list = {
      endpoint("session/init", &SessionApi::requestInit),
      endpoint("device/register", &DeviceApi::requestRegister),
      endpoint("user/get", &UserApi::requestGet),
      endpoint("user/setnickname", &UserApi::requestSetNickname),
      endpoint("user/set_favorite_card", &UserApi::requestSetFavoriteCard),
      endpoint("user/set_push_state", &UserApi::requestSetPushState),
      endpoint("user/agreement_policy", &UserApi::requestAgreementPolicy),
      endpoint("url/get", &UrlApi::requestGet),
      endpoint("url/receive", &UrlApi::requestReceive),
      endpoint("notice/status", &NoticeApi::requestStatus),
      endpoint("notice/confirm", &NoticeApi::requestConfirm),
      endpoint("succession/get", &SuccessionApi::requestGet),
      endpoint("succession/execute", &SuccessionApi::requestExecute),
      endpoint("succession/confirm", &SuccessionApi::requestConfirm),
      endpoint("master_data/check_update", &MasterDataApi::requestCheckUpdate),
      endpoint("master_data/get_latest_data", &MasterDataApi::requestGetLatestData),
      endpoint("card/lock", &CardApi::requestLock),
      endpoint("card/exchange_exp", &CardApi::requestExchangeExp),
      endpoint("card/up_max_level_by_unify", &CardApi::requestUpMaxLevelByUnify),
      endpoint("card/up_max_level_by_item", &CardApi::requestUpMaxLevelByItem),
      endpoint("card/level_up", &CardApi::requestLevelUp),
      endpoint("card/up_skill_level_by_item", &CardApi::requestUpSkillLevelByItem),
      endpoint("deck/save", &DeckApi::requestSave),
      endpoint("pack/getlist", &PackApi::requestGetList),
      endpoint("pack/is_available", &PackApi::requestIsAvailable),
      endpoint("pack/exchange", &PackApi::requestExchange),
      endpoint("shop/getlist", &ShopApi::requestGetList),
      endpoint("shop/purchase", &ShopApi::requestPurchase),
      endpoint("present/getlist", &MessageApi::requestGetList),
      endpoint("present/confirm", &MessageApi::requestConfirm),
      endpoint("present/receive", &MessageApi::requestReceive),
      endpoint("present/delete", &MessageApi::requestDelete),
      endpoint("friend/get", &FriendApi::requestGet),
      endpoint("friend/search", &FriendApi::requestSearch),
      endpoint("friend/get_request", &FriendApi::requestGetRequest),
      endpoint("friend/request", &FriendApi::requestRequest),
      endpoint("friend/accept", &FriendApi::requestAccept),
      endpoint("friend/refuse", &FriendApi::requestRefuse),
      endpoint("friend/remove", &FriendApi::requestRemove),
      endpoint("mission/getlist", &MissionApi::requestGetList),
      endpoint("ranking/getlist", &RankingApi::requestGetList),
      endpoint("help/check", &HelpApi::requestCheck),
      endpoint("matching/getmode", &MatchingApi::requestGetMode),
      endpoint("matching/entry", &MatchingApi::requestEntry),
      endpoint("matching/start", &MatchingApi::requestStart),
      endpoint("matching/get_use_card", &MatchingApi::requestGetUseCard),
      endpoint("matching/result", &MatchingApi::requestResult),
      endpoint("matching/check_battle", &MatchingApi::requestCheckBattle),
      endpoint("battle/instruct", &BattleApi::requestInstruct),
      endpoint("battle/log", &BattleApi::requestLog),
      endpoint("battle/surrender", &BattleApi::requestSurrender),
      endpoint("echodata/", &EchodataApi::requestEchodata),
  };
  return list;
}

// What a record holds when the answer carried none of its keys.
Value defaults(const std::string& type) {
  // The type is a schema code: a single letter for a plain value, a leading '[' for a list, and
  // otherwise the name of a record.
  if (type == "i" || type == "u") return Value(0);
  if (type == "s") return Value("");
  if (type == "b") return Value(false);
  if (type == "f") return Value(0.0);
  if (type == "m") return Value::map();
  // A list stays empty whatever its element type, so the recursion never goes into elements.
  if (type.front() == '[') return Value::array();
  Value map = Value::map();
  // A nested record is not left out but appears with each of its own fields at the default: one
  // holding an "i" and a list becomes a map with 0 and an empty array. The name must be known to
  // the schema, because the result is dereferenced at once.
  for (const auto& f : *Schema::get().record(type)) map.add(Value(f.first), defaults(f.second));
  return map;
}

class RecordRoundTripTest : public NetworkFixture {
 protected:
  // The reply is queued before sending so that this request picks it up. The callback writes into
  // locals of this method, which is why it waits for done before returning.
  Value roundTrip(const Endpoint& e, const Reply& reply) {
    server->enqueue(e.path, reply);
    Value got;
    bool done = false;
    e.send([&](Value v) {
      got = std::move(v);
      done = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return done; })) << e.path;
    // notice/status stores the step it carries; keep the other trims out of the way.
    GameDataManager::getInstance()->getUserData()->setTutorialStep(TUTORIAL_STEP_FINISHED);
    return got;
  }
};

TEST_F(RecordRoundTripTest, EveryEndpointIsKnownToTheServer) {
  // Equal counts together with a hit for each path mean that the table leaves out no server
  // endpoint, provided that no path is listed twice.
  ASSERT_EQ(endpoints().size(), Schema::get().endpoints().size());
  for (const auto& e : endpoints()) EXPECT_NE(Schema::get().endpoint(e.path), nullptr) << e.path;
}

TEST_F(RecordRoundTripTest, EveryKeyIsReadAndEveryRequestPassesTheServersChecks) {
  int seed = 1;
  for (const auto& e : endpoints()) {
    SCOPED_TRACE(e.path);
    const Schema::Endpoint* schema = Schema::get().endpoint(e.path);
    ASSERT_NE(schema, nullptr);
    // Each endpoint gets its own seed, and counting from 1 makes the sample data the same on every
    // run.
    const Value fields = Schema::get().sampleFields(schema->response, seed++);
    const Value got = roundTrip(e, Reply::ok(fields));
    // The three common keys come first and the endpoint's fields follow in schema order. toValue()
    // writes fields in declaration order, so the record must declare them in that same order for
    // the dumps to match. The session id is asked for after the round trip, when the answer has
    // already been sent.
    Value expected = Value::map({{"code", 200}, {"message", ""}, {"session_id", server->currentSessionId()}});
    for (const auto& f : fields.entries()) expected.add(f.first, f.second);
    EXPECT_EQ(got.dump(), expected.dump());
  }
  // The requests were sent with default records: the server checked their keys, order and types.
}

TEST_F(RecordRoundTripTest, AbsentKeysKeepTheDefaults) {
  for (const auto& e : endpoints()) {
    SCOPED_TRACE(e.path);
    const Schema::Endpoint* schema = Schema::get().endpoint(e.path);
    // Without arguments the reply carries only the common part, so the remaining fields of the
    // record can hold nothing but their initial values.
    const Value got = roundTrip(e, Reply::ok());
    Value expected = Value::map({{"code", 200}, {"message", ""}, {"session_id", server->currentSessionId()}});
    // A field that the record leaves uninitialised or starts with another value, say -1 where the
    // schema has "i", shows up here as a difference in the dumps.
    for (const auto& f : schema->response) expected.add(Value(f.first), defaults(f.second));
    EXPECT_EQ(got.dump(), expected.dump());
  }
}

}  // namespace
