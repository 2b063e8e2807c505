/*
 * Downloads pictures from a loopback server and checks what a view shows after a success, a
 * failure and a cache hit. The views share the HTTP client and the caches, so each test pumps
 * until no request is pending before it looks at the result.
 */
#include <gtest/gtest.h>

#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Net/HttpClient.h"
#include "Network/HttpPump.h"
#include "Widget/DownloadImageView.h"
#include "Widget/WidgetTextFixture.h"
#include "server/DataServer.h"

using engine::Size;

// Pictures served from the widget test data by the loopback data server.
class DownloadImageViewTest : public WidgetTextFixture {
 protected:
  void SetUp() override {
    WidgetTextFixture::SetUp();
    ASSERT_TRUE(server.start());
  }
  void TearDown() override {
    // The pending requests are drained while the server can still answer. EXPECT, unlike ASSERT,
    // lets the rest of the teardown run if that fails.
    EXPECT_TRUE(pumpHttpUntil([] { return engine::HttpClient::getInstance()->getPendingCount() == 0; }));
    // Closing the client's kept-alive connections lets the server stop at once.
    engine::HttpClient::destroyInstance();
    server.stop();
    WidgetTextFixture::TearDown();
  }

  loopback::DataServer server{TARVO_WIDGET_TEST_DATA};
};

TEST_F(DownloadImageViewTest, SameUrlIsFetchedUntilCachedThenShownAtOnce) {
  const std::string url = server.url() + "Resources/tiny.png";
  DownloadImageView* first = DownloadImageView::create(url, Size(40, 20));
  DownloadImageView* second = DownloadImageView::create(url, Size(0, 0));
  first->retain();
  second->retain();
  step();  // the views outlive their frame while their requests run
  ASSERT_TRUE(pumpHttpUntil([] { return engine::HttpClient::getInstance()->getPendingCount() == 0; }));
  // The second view was created before the first answer arrived, so nothing was cached yet and
  // both made a request.
  EXPECT_EQ(server.requestCount("tiny.png"), 2);
  EXPECT_EQ(first->getTextureFile(), url);
  EXPECT_EQ(first->getContentSize(), Size(40, 20));
  // Without a forced size the picture's own size.
  EXPECT_EQ(second->getContentSize(), Size(4, 2));
  ASSERT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(url), nullptr);

  DownloadImageView* third = DownloadImageView::create(url, Size(8, 8));
  EXPECT_EQ(third->getTextureFile(), url);
  // The frame cached under the URL serves the third view inside create: nothing is pending and the
  // server's count stays at 2.
  EXPECT_EQ(engine::HttpClient::getInstance()->getPendingCount(), 0);
  EXPECT_EQ(server.requestCount("tiny.png"), 2);
  first->release();
  second->release();
}

TEST_F(DownloadImageViewTest, FailedOrUndecodableAnswerLeavesTheViewEmpty) {
  for (const std::string path : {"missing.png", "not-a-picture.txt"}) {
    SCOPED_TRACE(path);
    const std::string url = server.url() + "Resources/" + path;
    DownloadImageView* view = DownloadImageView::create(url, Size(30, 10));
    view->retain();
    ASSERT_TRUE(pumpHttpUntil([] { return engine::HttpClient::getInstance()->getPendingCount() == 0; }));
    EXPECT_EQ(view->getTextureFile(), "");
    // The forced size holds even without a picture, and nothing is cached under the URL.
    EXPECT_EQ(view->getContentSize(), Size(30, 10));
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(url), nullptr);
    view->release();
  }
}
