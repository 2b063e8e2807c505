/*
 * Loads a page view from its layout file, drives it by direct calls and by taps on its buttons,
 * and compares page index, page number text, button states and reported turns. The turning
 * callback appends to one shared list, so a test reads both the order and the number of turns from
 * it. A turn takes time: the test starts it, steps the clock and then checks the outcome, while a
 * jump is checked straight away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Button.h"
#include "UI/PageView.h"
#include "UI/TextBMFont.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/List/PageViewNode.h"
#include "Widget/WidgetTest.h"

using engine::Node;
using engine::Vec2;

// The showcase's page view: 480-wide pages centred at (320, 568), the buttons on either side.
class PageViewNodeTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    view = load<PageViewNode>("node/widget/NodeWidgetPageView.csb", Vec2(320, 568));
    ASSERT_NE(view, nullptr);
    view->setTurningCallback([this](int index) { turned.push_back(index); });
  }

  void addPages(int count) {
    for (int i = 0; i < count; ++i) view->addPage(Node::create());
  }
  // Both flags must be on, so a button that is bright but untouchable, or the other way round,
  // counts as disabled. A missing child or one of another type gives false as well.
  bool enabled(const std::string& name) const {
    auto* button = dynamic_cast<BaseButtonNode*>(view->getChildByName(name));
    return button && button->getButton()->isTouchEnabled() && button->getButton()->isBright();
  }
  std::string pageNumber() const {
    return dynamic_cast<engine::ui::TextBMFont*>(view->getChildByName("PageNumber"))->getString();
  }
  // The shown page is at 0 and its right neighbour one page width away, at 480, so 240 means half
  // way in from the right and -240 half way in from the left.
  float pageX(int index) const { return view->getPageArea()->getPageX(index); }
  void finishTurn() { step(13); }  // a little over 0.2 s

  PageViewNode* view = nullptr;
  std::vector<int> turned;
};

TEST_F(PageViewNodeTest, ButtonsAndPageNumberFollowThePageAndTheMode) {
  struct Case {
    int pages;
    bool loop;
    int index;
    bool prev;
    bool next;
    std::string number;
  };
  // Without looping the button at an end is off; with looping both stay on, unless there is a
  // single page and so nowhere to turn.
  const std::vector<Case> cases = {
      {3, false, 0, false, true, "1/3"}, {3, true, 0, true, true, "1/3"},   {3, false, 1, true, true, "2/3"},
      {3, false, 2, true, false, "3/3"}, {3, true, 2, true, true, "3/3"},   {1, false, 0, false, false, "1/1"},
      {1, true, 0, false, false, "1/1"}, {2, false, 1, true, false, "2/2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pages) + (c.loop ? " looped, page " : " page ") + std::to_string(c.index));
    // The mode is set while the view is empty. In the cases with index 0 the jump goes to the page
    // already shown and does nothing, so there the buttons and the number must come right from
    // adding the pages.
    view->removeAllPages();
    view->setLoopable(c.loop);
    addPages(c.pages);
    view->jumpIndex(c.index);
    EXPECT_EQ(view->getCurrentPageIndex(), c.index);
    EXPECT_EQ(enabled("PrevButton"), c.prev);
    EXPECT_EQ(enabled("NextButton"), c.next);
    EXPECT_EQ(pageNumber(), c.number);
  }
}

TEST_F(PageViewNodeTest, PagesAreCentredInLayoutsOfTheViewsSize) {
  Node* content = Node::create();
  view->addPage(content);
  // Inserting at 0 pushes the first page to index 1, which is where its layout is looked up below.
  view->insertPage(Node::create(), 0);
  EXPECT_EQ(view->getPageCount(), 2);
  ASSERT_NE(content->getParent(), nullptr);
  EXPECT_EQ(content->getParent()->getContentSize(), engine::Size(480, 640));
  // The centre of a 480 x 640 layout.
  EXPECT_EQ(content->getPosition(), Vec2(240, 320));
  EXPECT_EQ(view->getPageArea()->getPage(1), content->getParent());
  view->removePage(0);
  EXPECT_EQ(view->getPageCount(), 1);
  EXPECT_EQ(pageNumber(), "1/1");
  view->addPage(nullptr);
  EXPECT_EQ(view->getPageCount(), 1);
}

TEST_F(PageViewNodeTest, ButtonsTurnThePagesAndReportTheNewIndex) {
  addPages(3);
  EXPECT_TRUE(tap(view, "NextButton/Button"));
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 1);
  EXPECT_EQ(pageNumber(), "2/3");
  EXPECT_EQ(turned, std::vector<int>{1});
  EXPECT_EQ(takeSounds(), Sounds{"se_001"});
  EXPECT_TRUE(tap(view, "PrevButton/Button"));
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 0);
  EXPECT_EQ(turned, (std::vector<int>{1, 0}));
  // Disabled on the first page without wrap-around.
  tap(view, "PrevButton/Button");
  finishTurn();
  EXPECT_EQ(turned.size(), 2u);
}

TEST_F(PageViewNodeTest, WrapAroundTurnsTheShorterWayRoundTheRing) {
  view->setLoopable(true);
  addPages(4);
  view->jumpIndex(3);
  // The jump to page 3 was itself reported, so the list is emptied to hold just the turns that
  // follow.
  turned.clear();

  // Next after the last page is the first, coming in from the right.
  view->gotoNext();
  // Six steps are about half of a turn, so the incoming page is some 480 / 2 = 240 away; the
  // tolerance of 10 allows for steps that don't land exactly on the middle.
  step(6);
  EXPECT_NEAR(pageX(0), 240.0f, 10.0f);
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 0);
  EXPECT_EQ(turned, std::vector<int>{0});

  // Back from the first to the last: one page to the right, not three to the left.
  view->gotoPrev();
  step(6);
  EXPECT_NEAR(pageX(3), -240.0f, 10.0f);
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 3);
  // From page 3 to page 0 is three pages back but one page forward round the ring, so page 0 comes
  // in from the right.
  view->gotoIndex(0);
  step(6);
  EXPECT_NEAR(pageX(0), 240.0f, 10.0f);
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 0);

  // A request while more than half a page is left is ignored.
  view->gotoNext();
  step(1);
  // After a single step nearly the whole page is still to go. If this request were taken, the
  // index would end at 2.
  view->gotoNext();
  finishTurn();
  EXPECT_EQ(view->getCurrentPageIndex(), 1);
  EXPECT_EQ(pageNumber(), "2/4");
}

TEST_F(PageViewNodeTest, JumpIndexCompletesAtOnceAndIgnoresTheCurrentPage) {
  addPages(5);
  view->jumpIndex(0);
  EXPECT_TRUE(turned.empty());
  EXPECT_FALSE(view->getPageArea()->isTurning());
  view->jumpIndex(4);
  EXPECT_EQ(view->getCurrentPageIndex(), 4);
  EXPECT_FALSE(view->getPageArea()->isTurning());
  EXPECT_EQ(turned, std::vector<int>{4});
  EXPECT_EQ(pageNumber(), "5/5");
  EXPECT_FLOAT_EQ(pageX(4), 0.0f);

  // Removing every page first shows page 0.
  view->removeAllPages();
  EXPECT_EQ(view->getPageCount(), 0);
  EXPECT_EQ(view->getCurrentPageIndex(), 0);
  EXPECT_FALSE(enabled("PrevButton"));
  EXPECT_FALSE(enabled("NextButton"));
}

TEST_F(PageViewNodeTest, WithoutAPageAreaEverythingIsANoOp) {
  // Created without a layout, so it has no children to bind; even the loop mode is not kept, as
  // the last check shows.
  PageViewNode* bare = PageViewNode::create();
  bare->onLoaded();
  bare->addPage(Node::create());
  bare->gotoNext();
  bare->jumpIndex(2);
  bare->setLoopable(true);
  EXPECT_EQ(bare->getPageCount(), 0);
  EXPECT_EQ(bare->getCurrentPageIndex(), 0);
  EXPECT_FALSE(bare->isLoopable());
}
