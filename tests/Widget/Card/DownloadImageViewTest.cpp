/*
 * Checks how DownloadImageView fetches a picture over HTTP, caches it under its URL and lets
 * itself go when no usable answer comes. Requests go through the shared HttpClient to a local
 * server that counts them, and nothing is delivered until the test pumps the client. Tests retain
 * their views when they need them beyond the current frame, and compare reference counts to see
 * whether a view still holds itself.
 */
#include <gtest/gtest.h>

#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Net/HttpClient.h"
#include "Network/HttpPump.h"
#include "Widget/Card/DownloadImageView.h"
#include "Widget/WidgetTextFixture.h"
#include "server/DataServer.h"

using engine::Size;

// Pictures served from the widget test data by the loopback data server.
class DownloadImageViewTest : public WidgetTextFixture {
 protected:
  void SetUp() override {
    WidgetTextFixture::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its server;
    // TearDown still follows.
    ASSERT_TRUE(server.start());
  }
  void TearDown() override {
    // Outstanding requests are finished first, so that the client isn't destroyed with answers
    // still on their way.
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
  // Requested before the first answer has arrived, so there is nothing cached yet and the server
  // sees two requests for the same URL.
  DownloadImageView* second = DownloadImageView::create(url, Size(0, 0));
  first->retain();
  second->retain();
  step();  // the views outlive their frame while their requests run
  ASSERT_TRUE(pumpHttpUntil([] { return engine::HttpClient::getInstance()->getPendingCount() == 0; }));
  EXPECT_EQ(server.requestCount("tiny.png"), 2);
  EXPECT_EQ(first->getTextureFile(), url);
  EXPECT_EQ(first->getContentSize(), Size(40, 20));
  // Without a forced size the picture's own size.
  EXPECT_EQ(second->getContentSize(), Size(4, 2));
  // The picture is registered as a frame under its URL. That is what lets the third view show it
  // straight away, with nothing pending and the request count still at 2.
  ASSERT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(url), nullptr);

  // Not retained, because no frame passes before its last use.
  DownloadImageView* third = DownloadImageView::create(url, Size(8, 8));
  EXPECT_EQ(third->getTextureFile(), url);
  EXPECT_EQ(engine::HttpClient::getInstance()->getPendingCount(), 0);
  EXPECT_EQ(server.requestCount("tiny.png"), 2);
  first->release();
  second->release();
}

TEST_F(DownloadImageViewTest, FailedOrUndecodableAnswerLeavesTheViewEmpty) {
  // One path has no file behind it, and the other returns data that isn't a picture. Both must end
  // the same way: no texture, the requested size kept and nothing cached under the URL.
  for (const std::string path : {"missing.png", "not-a-picture.txt"}) {
    SCOPED_TRACE(path);
    const std::string url = server.url() + "Resources/" + path;
    DownloadImageView* view = DownloadImageView::create(url, Size(30, 10));
    view->retain();
    ASSERT_TRUE(pumpHttpUntil([] { return engine::HttpClient::getInstance()->getPendingCount() == 0; }));
    EXPECT_EQ(view->getTextureFile(), "");
    EXPECT_EQ(view->getContentSize(), Size(30, 10));
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(url), nullptr);
    view->release();
  }
}

TEST_F(DownloadImageViewTest, OnlyHttpUrlsAreFetched) {
  // Covers other schemes, a relative path, an http prefix without a host and an empty text. A view
  // is still created for each, with its size but without a request.
  for (const std::string url :
       {"file:///etc/hostname", "ftp://127.0.0.1/a.png", "images/a.png", "http://", "", "javascript:alert(1)"}) {
    SCOPED_TRACE(url);
    DownloadImageView* view = DownloadImageView::create(url, Size(30, 10));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isLoading());
    EXPECT_EQ(view->getReferenceCount(), 1u);  // only the autorelease: not kept alive
    EXPECT_EQ(view->getTextureFile(), "");
    EXPECT_EQ(view->getContentSize(), Size(30, 10));
  }
  EXPECT_EQ(engine::HttpClient::getInstance()->getPendingCount(), 0);
  EXPECT_TRUE(server.requests().empty());
  // The scheme is recognised regardless of upper or lower case.
  EXPECT_TRUE(DownloadImageView::isFetchableUrl("HTTPS://example.com/a.png"));
}

TEST_F(DownloadImageViewTest, ViewIsReleasedWhenNoAnswerComes) {
  const std::string url = server.url() + "Resources/tiny.png";
  DownloadImageView* view = DownloadImageView::create(url, Size(30, 10));
  view->retain();
  ASSERT_TRUE(view->isLoading());
  // A client shut down before delivering drops the answer and its callback.
  engine::HttpClient::destroyInstance();
  step();
  // One reference is the test's retain and the other is the view's own while it waits for an
  // answer.
  EXPECT_EQ(view->getReferenceCount(), 2u);
  // A single step with a long frame time, ending one second short of the limit. The next adds 1.5
  // seconds and so passes it by at least half a second, after which the view drops its own
  // reference.
  step(1, DownloadImageView::ANSWER_WAIT_SECONDS - 1.0f);
  EXPECT_TRUE(view->isLoading());
  step(1, 1.5f);
  EXPECT_FALSE(view->isLoading());
  EXPECT_EQ(view->getReferenceCount(), 1u);
  EXPECT_EQ(view->getTextureFile(), "");
  view->release();
}
