#include <gtest/gtest.h>

#include <vector>

#include "UI/Button.h"
#include "UI/ScrollView.h"
#include "Widget/List/ListItemButtonNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/WidgetTest.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

// The menu list layout: a 600 x 800 area centred at (320, 552), the bar hung from its top edge.
class ScrollViewNodeTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    list = load<ScrollViewNode>("layer/bg/LayerBgCommonList.csb");
    ASSERT_NE(list, nullptr);
  }

  void fill(int rows, int columns) {
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) list->setContent(r, c, Node::create());
    }
  }
  float innerY() const { return list->getScrollArea()->getInnerContainerPosition().y; }

  ScrollViewNode* list = nullptr;
};

TEST_F(ScrollViewNodeTest, GridLayoutStretchesCellsAndAddsMarginsAndGaps) {
  struct Case {
    int columns;
    Size cell;
    int rows;
    float layoutWidth;
    Size inner;
  };
  const std::vector<Case> cases = {
      {3, Size(180, 120), 4, 200, Size(600, 800)},    // 576 high: the view's height wins
      {3, Size(180, 120), 10, 200, Size(600, 1356)},  // 1200 + 8 + 58 + 9 x 10
      {2, Size(400, 100), 1, 400, Size(800, 800)},    // wider than the view: not shrunk
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    list->removeAllContent();
    list->setCellSize(c.cell.width, c.cell.height);
    list->setColumnNum(c.columns);
    fill(c.rows, 1);
    EXPECT_EQ(list->getRowNum(), c.rows);
    EXPECT_FLOAT_EQ(list->getCellLayoutSize().width, c.layoutWidth);
    EXPECT_EQ(list->getInnerSize(), c.inner);
    EXPECT_EQ(list->getScrollArea()->getInnerContainerSize(), c.inner);
  }
  // Rows count from the top; every cell node sits at its cell's centre.
  const Vec2 cell = list->getCellPosition(1, 1);
  EXPECT_FLOAT_EQ(cell.x, 1.5f * 400.0f);
  EXPECT_FLOAT_EQ(cell.y, 800.0f - 1.5f * 100.0f - (10.0f + 8.0f));
  list->setContent(1, 1, Node::create());
  EXPECT_EQ(list->getScrollArea()->getChildByTag(101)->getPosition(), list->getCellPosition(1, 1));

  // A zero cell size shows an empty area of the view's size and no bar.
  list->setCellSize(0, 0);
  EXPECT_EQ(list->getScrollArea()->getInnerContainerSize(), Size(600, 800));
  EXPECT_EQ(list->getScrollBar()->getContentSize(), Size::ZERO);
}

TEST_F(ScrollViewNodeTest, GridGrowsWithContentAndShrinksWhenTheLastRowEmpties) {
  list->setCellSize(180, 300);
  Node* low = Node::create();
  list->setContent(2, 0, low);
  EXPECT_EQ(list->getRowNum(), 3);
  EXPECT_EQ(list->getColumnNum(), 1);
  EXPECT_EQ(low->getTag(), 200);
  EXPECT_EQ(low->getLocalZOrder(), 1);
  const Vec2 before = low->getPosition();

  // Growing moves the cells already there to their new places.
  list->setContent(3, 1, Node::create());
  EXPECT_EQ(list->getColumnNum(), 2);
  EXPECT_NE(low->getPosition(), before);
  EXPECT_EQ(low->getPosition(), list->getCellPosition(2, 0));

  // A new node of a taken cell replaces the old one.
  Node* replacement = Node::create();
  list->setContent(2, 0, replacement);
  EXPECT_EQ(list->getContentList().size(), 2u);
  EXPECT_EQ(low->getParent(), nullptr);

  list->setContent(0, 0, Node::create());
  list->removeContent(0, 0);  // not the last row: the grid keeps its size
  EXPECT_EQ(list->getRowNum(), 4);
  list->removeContent(1, 0);  // an empty cell: nothing
  EXPECT_EQ(list->getContentList().size(), 2u);
  list->removeContent(3, 1);  // the last row's only cell: the grid shrinks to row 2 and column 0
  EXPECT_EQ(list->getRowNum(), 3);
  EXPECT_EQ(list->getColumnNum(), 1);
  EXPECT_EQ(list->getInnerSize().height, 3 * 300 + 8 + 58 + 2 * 10);

  list->removeAllContent();
  EXPECT_TRUE(list->getContentList().empty());
  EXPECT_EQ(list->getRowNum(), 0);
  EXPECT_EQ(list->getInnerSize(), Size(600, 800));
}

TEST_F(ScrollViewNodeTest, JumpToCellCentresTheCellAsFarAsTheContentAllows) {
  list->setCellSize(180, 120);
  fill(10, 1);  // inner 1356 in an 800 view: 556 to scroll
  struct Case {
    int row;
    float innerY;
  };
  const std::vector<Case> cases = {
      {0, -556.0f},  // the top can go no lower
      {5, -238.0f},  // the cell's centre in the middle of the view
      {9, 0.0f},     // the bottom
      {10, 0.0f},    // outside the grid: stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    list->jumpToCell(c.row, 0);
    EXPECT_NEAR(innerY(), c.innerY, 0.01f);
  }
  list->jumpToCell(5, 0);
  EXPECT_NEAR(list->getCellPosition(5, 0).y + innerY(), 400.0f, 0.01f);
}

TEST_F(ScrollViewNodeTest, ScrollBarIsSizedByTheContentAndFollowsScrolling) {
  Node* bar = list->getScrollBar();
  list->setCellSize(180, 120);
  fill(3, 1);
  EXPECT_FALSE(bar->isVisible());
  fill(10, 1);
  ASSERT_TRUE(bar->isVisible());
  const float length = 800.0f * 800.0f / 1356.0f;
  EXPECT_FLOAT_EQ(bar->getContentSize().height, length);
  list->jumpToTop();
  EXPECT_FLOAT_EQ(bar->getPositionY(), 952.0f);  // the area's top edge
  list->jumpToBottom();
  EXPECT_FLOAT_EQ(bar->getPositionY(), 952.0f - (800.0f - length));

  // A drag by hand reaches the bar through the area's scroll events.
  list->jumpToTop();
  engine::NodeDriver::drag(Vec2(320, 300), Vec2(320, 500));
  const float y = innerY();
  ASSERT_GT(y, -556.0f);
  EXPECT_NEAR(bar->getPositionY(), 952.0f - (800.0f - length) * (1.0f + y / 556.0f), 0.01f);

  // The bar at load is the shortest it gets.
  list->removeAllContent();
  fill(150, 1);  // 800 x 800 / 19556 is under 40
  EXPECT_FLOAT_EQ(bar->getContentSize().height, 40.0f);
}

TEST_F(ScrollViewNodeTest, DisabledListButtonStopsOnlyListRows) {
  list->setCellSize(600, 100);
  auto* row = ListItemButtonNode::create();
  auto* button = engine::ui::Button::create();
  button->setName("Button");
  button->setContentSize(Size(600, 100));
  row->addChild(button);
  row->onLoaded();
  list->setContent(0, 0, row);
  list->setContent(1, 0, Node::create());  // not a row: left alone
  ASSERT_TRUE(button->isTouchEnabled());
  list->disabledListButton();
  EXPECT_FALSE(button->isTouchEnabled());
}
