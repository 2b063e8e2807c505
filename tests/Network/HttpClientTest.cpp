/*
 * Sends requests through the shared HttpClient and checks the status, body size and delivery of
 * the response. The callback runs while the test pumps the client, so each test pumps until its
 * callback has fired before it looks at the captured values. LoopbackServer supplies the answers
 * where one is needed, and a status of -1 marks a transfer that gave no usable HTTP answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "Net/HttpClient.h"
#include "Network/HttpPump.h"
#include "server/LoopbackServer.h"

namespace {

TEST(HttpClientTest, GetIsDeliveredOnceOnThePumpingThread) {
  testserver::LoopbackServer server("");
  engine::HttpClient* http = engine::HttpClient::getInstance();
  int calls = 0;
  long status = 0;
  std::thread::id thread;
  auto request = std::make_shared<engine::HttpRequest>();
  request->setRequestType(engine::HttpRequest::Type::GET);
  request->setUrl(server.baseUrl() + "user/get");
  request->setTag("t");
  request->setResponseCallback([&](engine::HttpClient*, engine::HttpResponse* response) {
    ++calls;
    status = response->getResponseCode();
    thread = std::this_thread::get_id();
    EXPECT_EQ(response->getHttpRequest()->getTag(), "t");
  });
  http->send(request);
  pumpHttpUntil([&] { return calls != 0; });
  // One more round, so that a second delivery would raise calls to 2.
  http->pump();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(status, 404);  // the API routes take POST only
  // The callback must run on the thread that pumps, which is why it can write the test's locals
  // without a lock.
  EXPECT_EQ(thread, std::this_thread::get_id());
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(http->getPendingCount(), 0);
}

TEST(HttpClientTest, SchemesOtherThanHttpGetNoResponse) {
  engine::HttpClient* http = engine::HttpClient::getInstance();
  int calls = 0;
  long status = 0;
  // Starts at 1, so a 0 at the end proves that the callback saw an empty body.
  size_t bytes = 1;
  auto request = std::make_shared<engine::HttpRequest>();
  request->setRequestType(engine::HttpRequest::Type::GET);
  request->setUrl("file:///etc/hostname");
  request->setResponseCallback([&](engine::HttpClient*, engine::HttpResponse* response) {
    ++calls;
    status = response->getResponseCode();
    bytes = response->getResponseData()->size();
  });
  http->send(request);
  pumpHttpUntil([&] { return calls != 0; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(bytes, 0u);
}

TEST(HttpClientTest, BodyOverTheRequestLimitFailsTheTransfer) {
  testserver::LoopbackServer server("");
  engine::HttpClient* http = engine::HttpClient::getInstance();
  // 0 means no limit, 64 is exactly the body size and still passes, and 63 is one byte short,
  // which fails the transfer with -1.
  for (size_t limit : {size_t(0), size_t(64), size_t(63)}) {
    SCOPED_TRACE(limit);
    server.enqueue("big/body", testserver::Reply::raw(std::string(64, 'x')));
    long status = 0;
    size_t bytes = 0;
    bool done = false;
    auto request = std::make_shared<engine::HttpRequest>();
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setUrl(server.baseUrl() + "big/body");
    request->setMaxResponseSize(limit);
    request->setResponseCallback([&](engine::HttpClient*, engine::HttpResponse* response) {
      done = true;
      status = response->getResponseCode();
      bytes = response->getResponseData()->size();
    });
    http->send(request);
    pumpHttpUntil([&] { return done; });
    ASSERT_TRUE(done);
    if (limit == 63) {
      EXPECT_EQ(status, -1);
    } else {
      EXPECT_EQ(status, 200);
      EXPECT_EQ(bytes, 64u);
    }
  }
}

}  // namespace
