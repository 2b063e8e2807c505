/*
 * Sends one request through the game's own UrlApi and one hand-made POST to the same test server,
 * then compares the server's log with the codes that came back. The second request starts only
 * after the first is answered, which fixes the order of the two log lines.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "EndToEnd/EndToEndFixture.h"
#include "GameData/Network/UrlApi.h"
#include "Net/HttpClient.h"
#include "Network/HttpPump.h"

namespace {

class ServerLogTest : public EndToEndFixture {};

TEST_F(ServerLogTest, ASoundRequestIsLoggedWithItsCodeAndABrokenOneIsRefusedWithTheReason) {
  // A request as the game sends it.
  int code = 0;
  UrlGetRequestData get;
  get.key = AppDelegate::URL_KEY;
  UrlApi::getInstance()->requestGet(get, [&code](const UrlGetResponseData& answer) { code = answer.code; });
  ASSERT_TRUE(pumpHttpUntil([&] { return code != 0; }));
  EXPECT_EQ(code, 200);

  // Not the client's protocol: not one msgpack value, no protocol headers.
  auto request = std::make_shared<engine::HttpRequest>();
  request->setUrl(server->baseUrl() + "session/init");
  request->setRequestType(engine::HttpRequest::Type::POST);
  // Byte 0xC1 is the one code the msgpack format never assigns, so this one-byte body can't be
  // read as a value.
  request->setRequestData("\xc1", 1);
  long status = 0;
  std::string body;
  request->setResponseCallback([&](engine::HttpClient*, engine::HttpResponse* r) {
    status = r->getResponseCode();
    body.assign(r->getResponseData()->begin(), r->getResponseData()->end());
  });
  engine::HttpClient::getInstance()->send(request);
  // Zero stands for "no answer yet", so the wait ends once the callback has stored a real code.
  ASSERT_TRUE(pumpHttpUntil([&] { return status != 0; }));
  EXPECT_EQ(status, 400);
  EXPECT_NE(body.find("body is not one msgpack value"), std::string::npos) << body;
  EXPECT_NE(body.find("Content-Type is not application/x-msgpack"), std::string::npos) << body;

  const std::vector<std::string> lines = serverLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "url/get 200");
  // rfind with position 0 tests only the start of the line, leaving the reason's wording open.
  EXPECT_EQ(lines[1].rfind("session/init 400: ", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find("body is not one msgpack value"), std::string::npos);
  // A refused session/init issues no session.
  EXPECT_TRUE(server->currentSessionId().empty());
}

}  // namespace
