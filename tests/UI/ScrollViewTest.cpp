#include <gtest/gtest.h>

#include <vector>

#include "Host/NodeDriver.h"
#include "UI/ScrollView.h"
#include "UI/UITest.h"

using engine::NodeDriver;
using engine::Size;
using engine::Vec2;
using engine::ui::ScrollView;

// A 300 x 500 view at (0, 0) over a 300 x 2000 inner container.
class ScrollViewTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    view = ScrollView::create();
    view->setContentSize(Size(300, 500));
    view->setInnerContainerSize(Size(300, 2000));
    view->addEventListener([this](engine::Ref*, ScrollView::EventType type) { events.push_back(type); });
    scene->addChild(view);
  }
  float innerY() const { return view->getInnerContainerPosition().y; }

  ScrollView* view = nullptr;
  std::vector<ScrollView::EventType> events;
};

TEST_F(ScrollViewTest, JumpsByEdgeAndPercent) {
  EXPECT_FLOAT_EQ(innerY(), -1500.0f);  // the top is shown first
  struct Case {
    float percent;
    float y;
  };
  for (const Case& c : {Case{0, -1500}, Case{100, 0}, Case{50, -750}, Case{150, 0}, Case{-10, -1500}}) {
    view->jumpToPercentVertical(c.percent);
    EXPECT_FLOAT_EQ(innerY(), c.y) << c.percent;
  }
  view->jumpToBottom();
  EXPECT_FLOAT_EQ(innerY(), 0.0f);
  EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 100.0f);
  view->jumpToTop();
  EXPECT_FLOAT_EQ(innerY(), -1500.0f);
  EXPECT_EQ(events.back(), ScrollView::EventType::CONTAINER_MOVED);

  view->setDirection(ScrollView::Direction::BOTH);
  view->setInnerContainerSize(Size(900, 2000));
  view->jumpToPercentHorizontal(50);
  EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, -300.0f);
}

TEST_F(ScrollViewTest, InnerContainerNeverSmallerThanTheViewAndKeepsItsTop) {
  view->jumpToPercentVertical(25);  // y -1125: the content top is 375 above the view top
  view->setInnerContainerSize(Size(300, 1000));
  EXPECT_FLOAT_EQ(innerY(), -125.0f);
  view->setInnerContainerSize(Size(100, 100));
  EXPECT_EQ(view->getInnerContainerSize(), Size(300, 500));
  EXPECT_FLOAT_EQ(innerY(), 0.0f);
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainer) {
  engine::Node* cell = engine::Node::create();
  view->addChild(cell, 1, 201);
  EXPECT_EQ(cell->getParent(), view->getInnerContainer());
  EXPECT_EQ(view->getChildByTag(201), cell);
  EXPECT_EQ(view->getChildrenCount(), 1);
  view->removeAllChildren();
  EXPECT_EQ(view->getChildrenCount(), 0);
  EXPECT_EQ(view->getInnerContainer()->getParent(), view);
}

TEST_F(ScrollViewTest, DragMovesWithinTheBoundsAndAutoScrollRunsOnTheClock) {
  NodeDriver::drag(Vec2(150, 200), Vec2(150, 300));
  EXPECT_FLOAT_EQ(innerY(), -1400.0f);
  events.clear();
  NodeDriver::drag(Vec2(150, 300), Vec2(150, 100));  // back past the top edge: stops there
  EXPECT_FLOAT_EQ(innerY(), -1500.0f);
  EXPECT_EQ(events.front(), ScrollView::EventType::SCROLLING_BEGAN);
  EXPECT_NE(std::find(events.begin(), events.end(), ScrollView::EventType::SCROLL_TO_TOP), events.end());
  EXPECT_EQ(events.back(), ScrollView::EventType::SCROLLING_ENDED);

  view->setTouchEnabled(false);
  NodeDriver::drag(Vec2(150, 200), Vec2(150, 300));
  EXPECT_FLOAT_EQ(innerY(), -1500.0f);

  events.clear();
  view->scrollToPercentVertical(100, 0.5f, false);
  step(15);  // 0.25 s
  EXPECT_NEAR(innerY(), -750.0f, 1.0f);
  step(16);
  EXPECT_FLOAT_EQ(innerY(), 0.0f);
  EXPECT_FALSE(view->isAutoScrolling());
  EXPECT_EQ(events.back(), ScrollView::EventType::AUTOSCROLL_ENDED);
}

TEST_F(ScrollViewTest, ReleasedWhileMovingItGlidesOnAndSlowsDown) {
  NodeDriver::touchBegin(Vec2(150, 100));
  for (int i = 1; i <= 3; ++i) {
    NodeDriver::touchMove(Vec2(150, 100 + 20.0f * i));  // 20 points a frame: 1200 points a second
    step();
  }
  NodeDriver::touchEnd(Vec2(150, 160));
  const float released = innerY();
  EXPECT_FLOAT_EQ(released, -1440.0f);
  EXPECT_TRUE(view->isAutoScrolling());
  step(2);
  const float firstGlide = innerY() - released;
  EXPECT_GT(firstGlide, 0.0f);
  step(2);
  EXPECT_LT(innerY() - released - firstGlide, firstGlide);  // slower
  step(120);
  EXPECT_FALSE(view->isAutoScrolling());
  // A new touch stops a glide at once.
  view->jumpToTop();
  NodeDriver::touchBegin(Vec2(150, 100));
  NodeDriver::touchMove(Vec2(150, 120));
  step();
  NodeDriver::touchMove(Vec2(150, 140));
  step();
  NodeDriver::touchEnd(Vec2(150, 140));
  NodeDriver::touchBegin(Vec2(150, 140));
  const float held = innerY();
  step(5);
  EXPECT_FLOAT_EQ(innerY(), held);
  NodeDriver::touchEnd(Vec2(150, 140));
}
