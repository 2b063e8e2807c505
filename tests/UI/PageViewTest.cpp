#include <gtest/gtest.h>

#include "Host/NodeDriver.h"
#include "UI/PageView.h"
#include "UI/UITest.h"

using engine::NodeDriver;
using engine::Vec2;
using engine::ui::PageView;

// Pages 200 wide in a view at (100, 100).
class PageViewTest : public UITest {
 protected:
  PageView* makeView(int pages, bool loop) {
    PageView* view = PageView::create();
    view->setContentSize(engine::Size(200, 100));
    view->setPosition(Vec2(100, 100));
    for (int i = 0; i < pages; ++i) view->addPage(engine::ui::Layout::create());
    view->setLoopable(loop);
    view->addEventListener([this](engine::Ref*, PageView::EventType) { ++turns; });
    scene->addChild(view);
    return view;
  }
  void finishTurn() { step(13); }  // a little over 0.2 s
  int turns = 0;
};

TEST_F(PageViewTest, TurnsAreAnimatedClampedWithoutLoopAndReported) {
  PageView* view = makeView(3, false);
  EXPECT_FLOAT_EQ(view->getPageX(1), 200.0f);
  view->scrollToPage(5);
  step(6);  // 0.1 s: half way to the last page
  EXPECT_TRUE(view->isTurning());
  EXPECT_NEAR(view->getPageX(2), 200.0f, 1.0f);
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 2);
  EXPECT_FLOAT_EQ(view->getPageX(2), 0.0f);
  EXPECT_EQ(turns, 1);
  view->scrollToPage(-1);
  view->update(10000.0f);  // completes at once
  EXPECT_EQ(view->getCurrentPageIndex(), 0);
  EXPECT_EQ(turns, 2);
  // A jump shows the page without a report.
  view->setCurrentPageIndex(1);
  EXPECT_EQ(view->getCurrentPageIndex(), 1);
  EXPECT_EQ(turns, 2);
}

TEST_F(PageViewTest, ReleaseTurnsPastTheThresholdAndSpringsBackOtherwise) {
  PageView* view = makeView(3, false);
  NodeDriver::drag(Vec2(250, 150), Vec2(170, 150));  // 80 left: under half a page
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 0);
  NodeDriver::drag(Vec2(250, 150), Vec2(130, 150));  // 120 left
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 1);
  view->setCustomScrollThreshold(50.0f);
  NodeDriver::drag(Vec2(150, 150), Vec2(210, 150));  // 60 right
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 0);
  // The first page cannot be dragged further right.
  NodeDriver::touchBegin(Vec2(150, 150));
  NodeDriver::touchMove(Vec2(250, 150));
  EXPECT_FLOAT_EQ(view->getPageX(0), 0.0f);
  NodeDriver::touchEnd(Vec2(250, 150));
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 0);
  EXPECT_EQ(turns, 4);
}

TEST_F(PageViewTest, LoopingPagesFormARingAndTurnTheShorterWay) {
  PageView* view = makeView(4, true);
  view->setCurrentPageIndex(3);
  // At rest the current page has a neighbour on each side.
  EXPECT_FLOAT_EQ(view->getPageX(2), -200.0f);
  EXPECT_FLOAT_EQ(view->getPageX(0), 200.0f);
  EXPECT_FLOAT_EQ(view->getPageX(1), -400.0f);

  view->scrollToPage(4);  // next after the last is the first, one page to the left
  step(6);
  EXPECT_NEAR(view->getPageX(3), -100.0f, 1.0f);
  EXPECT_NEAR(view->getPageX(0), 100.0f, 1.0f);
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 0);

  view->setCurrentPageIndex(3);
  view->scrollToPage(0);  // also one page, not three
  step(6);
  EXPECT_NEAR(view->getPageX(3), -100.0f, 1.0f);
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 0);

  view->scrollToPage(-1);  // previous before the first is the last, coming in from the left
  step(6);
  EXPECT_NEAR(view->getPageX(3), -100.0f, 1.0f);
  EXPECT_NEAR(view->getPageX(0), 100.0f, 1.0f);
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 3);
}

TEST_F(PageViewTest, TwoLoopingPagesTurnByTheSideOfTheRequest) {
  PageView* view = makeView(2, true);
  view->setCurrentPageIndex(1);
  view->scrollToPage(2);  // above the current: pages move left, page 0 comes in from the right
  step(6);
  EXPECT_NEAR(view->getPageX(0), 100.0f, 1.0f);
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 0);
  view->scrollToPage(-1);  // below: pages move right, page 1 comes in from the left
  step(6);
  EXPECT_NEAR(view->getPageX(1), -100.0f, 1.0f);
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 1);
}

TEST_F(PageViewTest, ATurnFarFromItsEndIgnoresNewRequests) {
  PageView* view = makeView(4, false);
  view->scrollToPage(2);  // 400 to go
  step(3);                // a quarter done: 300 to go
  view->scrollToPage(1);
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 2);
  view->scrollToPage(3);
  step(9);  // 150 done: 50 to go, so a new request is taken
  view->scrollToPage(0);
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, RemovingPagesKeepsTheIndexInRange) {
  PageView* view = makeView(3, false);
  view->setCurrentPageIndex(2);
  view->removePageAtIndex(2);
  EXPECT_EQ(view->getCurrentPageIndex(), 1);
  EXPECT_EQ(view->getPageCount(), 2);
  view->removeAllPages();
  EXPECT_EQ(view->getPageCount(), 0);
  EXPECT_EQ(view->getCurrentPageIndex(), 0);
  view->scrollToPage(1);  // nothing to turn
  EXPECT_FALSE(view->isTurning());
}
