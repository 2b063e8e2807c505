/*
 * Launches the application against the loopback server and checks what the url/get answer does to
 * the stored URLs and to the conversion report sent to Java. SetUp replaces the static Java method
 * with one that records its argument and stores a known data server URL. launch() then runs frames
 * until no request is pending, after which the tests compare the stored state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppDelegate.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Files/FileUtils.h"
#include "Native/JavaActivity.h"
#include "Network/NetworkFixture.h"

namespace {

using testserver::Reply;
using testserver::Value;

// The start-up sends url/get through the real client and applies the answer from a frame.
class StartUpUrlTest : public NetworkFixture {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->reset();
    NetworkFixture::SetUp();
    engine::JavaActivity::getInstance()->setStaticMethod(
        AppDelegate::CONVERSION_METHOD, AppDelegate::CONVERSION_SIGNATURE, [this](const engine::JavaArgs& args) {
          // A missing or non-text argument is recorded as "?", so a wrong call still shows up in
          // the list.
          const std::string* scheme = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
          conversions.push_back(scheme ? *scheme : "?");
          return engine::JavaValue();
        });
    urls = GameDataManager::getInstance()->getUrlData();
    urls->setDataServerUrl("http://built-in/");
  }
  void TearDown() override {
    // Comes first because it waits for pending answers, which may still call the Java method; that
    // handler uses members of this test.
    NetworkFixture::TearDown();
    engine::JavaActivity::getInstance()->restoreDefaults();
    engine::FileUtils::destroyInstance();
    engine::Director::getInstance()->reset();
  }

  // Launches and runs frames until the answer has been applied.
  void launch() {
    engine::Director::getInstance()->setOpenGLView(
        engine::GLView::createWithRect("surface", engine::Rect(0, 0, 640, 1136)));
    // The delegate has to live until the answer has been applied, so the wait below is in the same
    // scope.
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_TRUE(pumpUntil([] {
      // The condition itself runs a frame, so at least one more frame follows an answer delivered
      // by the pump.
      engine::Director::getInstance()->mainLoop(1.0f / 60);
      return engine::HttpClient::getInstance()->getPendingCount() == 0;
    }));
  }

  std::vector<std::string> conversions;
  UrlData* urls = nullptr;
};

TEST_F(StartUpUrlTest, AnswerReplacesTheNamedUrlAndReportsTheConversion) {
  const std::string api = server->baseUrl();
  server->enqueue(
      "url/get", Reply::ok(Value::map({{"api_url", ""}, {"resource_url", "http://data.example/"}, {"enable_fox", 0}})));
  launch();
  const auto requests = server->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "url/get");
  EXPECT_EQ(requests[0].decoded["key"].asString(), "production");
  // The empty api_url leaves the endpoint as it was; only the non-empty resource_url is taken
  // over.
  EXPECT_EQ(urls->getApiEndPoint(), api);
  EXPECT_EQ(urls->getDataServerUrl(), "http://data.example/");
  EXPECT_EQ(conversions, std::vector<std::string>{"com.halbering.tarvo://"});
}

TEST_F(StartUpUrlTest, AFailedAnswerChangesNothing) {
  const std::string api = server->baseUrl();
  server->enqueue(
      "url/get",
      Reply::value(Value::map({{"code", 200}, {"api_url", "http://other/"}, {"resource_url", 5}, {"enable_fox", 0}})));
  launch();
  EXPECT_EQ(urls->getApiEndPoint(), api);
  EXPECT_EQ(urls->getDataServerUrl(), "http://built-in/");
  EXPECT_TRUE(conversions.empty());
}

}  // namespace
