/*
 * Builds a scrolling text view by hand, adds text at its front or back, and checks where the rows
 * land in world coordinates, how the bar follows and which picture a tap hits. The inner position
 * is 500 minus the content height when the top is shown and 0 at the bottom, for content higher
 * than the view. A row just added is last in the view's list whichever end it was added to, so
 * tests that mix both ends find rows by their text. The final test loads the real layout instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppRegistry.h"
#include "Core/GameCSLoader.h"
#include "Engine/GLView.h"
#include "Engine/Label.h"
#include "Engine/Scene.h"
#include "Host/NodeDriver.h"
#include "UI/ImageView.h"
#include "UI/ScrollView.h"
#include "UI/Text.h"
#include "Widget/Text/TextScrollViewNode.h"
#include "Widget/WidgetTextFixture.h"

using engine::Node;
using engine::NodeDriver;
using engine::Size;
using engine::Vec2;

namespace {

// The newline after the last line adds no row, so the text gives exactly count rows, each short
// enough not to wrap.
std::string lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line" + std::to_string(i) + "\n";
  return text;
}

// Height of the node's own origin, its lower edge for a row: the top row of the 500-high view is
// at 480.
float worldY(const Node* node) { return node->convertToWorldSpace(Vec2::ZERO).y; }

}  // namespace

// A 400 x 500 text area with an 8-wide bar and 20-point text (rows 20 high), built as its layouts
// are, at the origin of a running scene.
class TextScrollViewNodeTest : public WidgetTextFixture {
 protected:
  void SetUp() override {
    WidgetTextFixture::SetUp();
    scene = runSceneOnView();
  }

  // The area, the style template inside it and the bar are complete and named before onLoaded
  // runs, as they would be in a loaded layout. capY sets the height of the bar's fixed ends and
  // with it the shortest length the bar can take.
  TextScrollViewNode* makeView(engine::TextVAlignment vAlign = engine::TextVAlignment::TOP, float capY = 4.0f) {
    auto* view = TextScrollViewNode::create();
    auto* area = engine::ui::ScrollView::create();
    area->setName("ScrollArea");
    area->setContentSize(Size(400, 500));
    view->addChild(area);
    auto* style = engine::ui::Text::create("", "", 20);
    style->setName("DefaultFontStyle");
    style->setTextColor(engine::Color4B(10, 20, 30, 255));
    style->setTextVerticalAlignment(vAlign);
    area->addChild(style);
    auto* bar = engine::ui::ImageView::create();
    bar->setName("ScrollBar");
    bar->setScale9Enabled(true);
    bar->setCapInsets(engine::Rect(0, capY, 8, 2));
    bar->setContentSize(Size(8, 500));
    view->addChild(bar);
    view->onLoaded();
    scene->addChild(view);
    return view;
  }

  static std::vector<Node*> rows(TextScrollViewNode* view) { return view->getRows(); }
  static float innerY(TextScrollViewNode* view) { return view->getScrollArea()->getInnerContainerPosition().y; }
  // The row whose label shows the text.
  static Node* rowWithText(TextScrollViewNode* view, const std::string& text) {
    // Compares the whole text and returns the first match, or null when no label has it.
    for (Node* row : rows(view)) {
      auto* label = dynamic_cast<engine::Label*>(row);
      if (label && label->getString() == text) return row;
    }
    return nullptr;
  }
  static engine::ui::ImageView* picture(TextScrollViewNode* view) {
    for (Node* row : rows(view)) {
      if (auto* image = dynamic_cast<engine::ui::ImageView*>(row)) return image;
    }
    return nullptr;
  }

  engine::Scene* scene = nullptr;
};

TEST_F(TextScrollViewNodeTest, ShortTextIsPlacedByTheTemplatesVerticalAlignment) {
  struct Case {
    engine::TextVAlignment align;
    float y;
  };
  // One 20-high row in 500: at the top 500 - 20 = 480, centred (500 - 20) / 2 = 240, at the bottom
  // 0.
  for (const Case& c : {Case{engine::TextVAlignment::TOP, 480}, Case{engine::TextVAlignment::CENTER, 240},
                        Case{engine::TextVAlignment::BOTTOM, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.align));
    TextScrollViewNode* view = makeView(c.align);
    view->addTextToFront("ab", false);
    ASSERT_EQ(rows(view).size(), 1u);
    EXPECT_FLOAT_EQ(worldY(rows(view)[0]), c.y);
    EXPECT_FALSE(view->getScrollBar()->isVisible());
    // Adding below keeps the block where the alignment puts it.
    view->addTextToBack("cd", false);
    // The block is now 40 high and this is its lower row: 500 - 40 = 460, (500 - 40) / 2 = 230, or
    // 0.
    EXPECT_FLOAT_EQ(worldY(rows(view)[1]), c.y == 480 ? 460 : c.y == 240 ? 230 : 0);
    // The next view is built at the same place in the same scene, so this one is taken out first.
    view->removeFromParent();
  }
}

TEST_F(TextScrollViewNodeTest, AddingToTheBackFollowsTheBottomOrKeepsTheShownLines) {
  TextScrollViewNode* view = makeView();
  view->addTextToBack(lines(30), false);  // 600 high in a 500 view
  EXPECT_FLOAT_EQ(innerY(view), 0.0f);
  EXPECT_FLOAT_EQ(worldY(rows(view)[29]), 0.0f);
  // 29 rows of 20 lie below the first one, which puts it above the top edge of the view.
  EXPECT_FLOAT_EQ(worldY(rows(view)[0]), 580.0f);

  // Showing the bottom, as the duel log does: the new line is shown at the bottom.
  view->addTextToBack("new", false);
  EXPECT_FLOAT_EQ(innerY(view), 0.0f);
  EXPECT_FLOAT_EQ(worldY(rows(view).back()), 0.0f);
  EXPECT_FLOAT_EQ(view->getContentHeight(), 620.0f);

  // Scrolled up: the lines in view stay where they are.
  view->scrollAt(-50.0f);
  const float shown = worldY(rows(view)[10]);
  view->addTextToBack("a\nb", false);
  EXPECT_FLOAT_EQ(worldY(rows(view)[10]), shown);
  // The two new rows push the content up by 40, so the inner position goes from -50 to -90 to hold
  // the shown lines still.
  EXPECT_FLOAT_EQ(innerY(view), -90.0f);

  // An empty text is one blank row.
  view->addTextToBack("", false);
  EXPECT_EQ(static_cast<engine::Label*>(rows(view).back())->getString(), " ");
  // 620 before, 40 for "a" and "b", and 20 for the blank row.
  EXPECT_FLOAT_EQ(view->getContentHeight(), 680.0f);
}

TEST_F(TextScrollViewNodeTest, AddingToTheFrontShowsTheNewTopOrKeepsTheShownLines) {
  TextScrollViewNode* view = makeView();
  view->addTextToFront(lines(30), false);
  EXPECT_FLOAT_EQ(innerY(view), -100.0f);  // the top is shown
  EXPECT_FLOAT_EQ(worldY(rowWithText(view, "line0")), 480.0f);

  view->addTextToFront("new", false);
  Node* added = rows(view).back();
  EXPECT_EQ(static_cast<engine::Label*>(added)->getString(), "new");
  EXPECT_FLOAT_EQ(worldY(added), 480.0f);

  // Goes to the bottom, where rows added in front lie far above the view. The inner position is
  // measured from the bottom, so it stays 0 and nothing shown moves.
  view->tail();
  const float shown = worldY(rowWithText(view, "line5"));
  view->addTextToFront("a\nb\nc", true);
  EXPECT_FLOAT_EQ(worldY(rowWithText(view, "line5")), shown);
  EXPECT_FLOAT_EQ(innerY(view), 0.0f);
}

TEST_F(TextScrollViewNodeTest, AddsOnBothSidesStackInReadingOrderAndClearStartsAfresh) {
  TextScrollViewNode* view = makeView();
  view->addTextToBack(lines(30), false);
  view->addTextToFront("top", false);
  view->addTextToBack("end\nlast", false);
  std::vector<std::string> order{"top"};
  for (int i = 0; i < 30; ++i) order.push_back("line" + std::to_string(i));
  order.push_back("end");
  order.push_back("last");
  ASSERT_EQ(rows(view).size(), order.size());
  EXPECT_FLOAT_EQ(innerY(view), 0.0f);
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(order[i]);
    Node* row = rowWithText(view, order[i]);
    ASSERT_NE(row, nullptr);
    // With the inner position at 0, a row's height is 20 for each row below it: of 33 rows "top"
    // is at 32 x 20 = 640 and "last" at 0.
    EXPECT_FLOAT_EQ(worldY(row), 20.0f * static_cast<float>(order.size() - 1 - i));
  }

  // Places start again from an empty view: "again" gets the top place at 480 and drops to 460 once
  // "first" is put above it.
  view->clear();
  view->addTextToBack("again", false);
  EXPECT_FLOAT_EQ(worldY(rowWithText(view, "again")), 480.0f);
  view->addTextToFront("first", false);
  EXPECT_FLOAT_EQ(worldY(rowWithText(view, "first")), 480.0f);
  EXPECT_FLOAT_EQ(worldY(rowWithText(view, "again")), 460.0f);
}

TEST_F(TextScrollViewNodeTest, ScrollBarLengthAndPositionFollowTheContent) {
  struct Case {
    float capY;
    float length;
  };
  // The length is view x view / content, 500 x 500 / 2000 = 125, but not less than both fixed
  // ends, 2 x 80 = 160 in the second case.
  for (const Case& c : {Case{4, 125}, Case{80, 160}}) {
    SCOPED_TRACE(c.capY);
    TextScrollViewNode* view = makeView(engine::TextVAlignment::TOP, c.capY);
    view->addTextToFront(lines(100), false);  // 2000 high
    auto* bar = view->getScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(bar->getContentSize().height, c.length);
    EXPECT_FLOAT_EQ(bar->getPositionX(), 400.0f);
    EXPECT_FLOAT_EQ(bar->getPositionY(), 500.0f - c.length);
    view->tail();
    EXPECT_FLOAT_EQ(bar->getPositionY(), 0.0f);
    view->scrollAt(-750.0f);
    // 1500 can be scrolled, so -750 is half way and the bar is in the middle of its free travel.
    EXPECT_FLOAT_EQ(bar->getPositionY(), (500.0f - c.length) / 2.0f);
    view->removeFromParent();
  }

  // With the engine's scroll events on, a drag by hand moves the bar as well.
  TextScrollViewNode* view = makeView();
  view->addTextToFront(lines(100), false);
  view->activateEngineScrollEvent();
  NodeDriver::drag(Vec2(200, 100), Vec2(200, 400));
  const float y = innerY(view);
  // The drag must have moved the content off its start at -1500; otherwise the check below would
  // hold without the bar having followed.
  ASSERT_GT(y, -1500.0f);
  // The free travel of the bar is 500 - 125 = 375, covered in proportion to the 1500 of the
  // content.
  EXPECT_FLOAT_EQ(view->getScrollBar()->getPositionY(), -y / 1500.0f * 375.0f);
}

TEST_F(TextScrollViewNodeTest, TapOnAPictureGivesItsTapDataUnlessTheFingerMoved) {
  TextScrollViewNode* view = makeView();
  std::vector<std::string> taps;
  view->setClickImageCallback([&taps](std::string data) { taps.push_back(data); });
  view->addTextToFront("top\n<image=pic.png data=scene|shop>\nbottom", false);
  engine::ui::ImageView* image = picture(view);
  ASSERT_NE(image, nullptr);
  const Vec2 centre = NodeDriver::getWorldCenter(image);
  EXPECT_EQ(view->getImageDataFromPosition(centre), "scene|shop");
  EXPECT_EQ(view->getImageDataFromPosition(Vec2(300, 10)), "");

  struct Case {
    float move;
    size_t taps;
  };
  // The counts add up over the cases: a move of 15 is still a tap, one of 25 is not, and no move
  // at all gives the second tap.
  for (const Case& c : {Case{15, 1}, Case{25, 1}, Case{0, 2}}) {
    SCOPED_TRACE(c.move);
    NodeDriver::touchBegin(centre);
    NodeDriver::touchMove(centre + Vec2(c.move, 0));
    NodeDriver::touchEnd(centre + Vec2(c.move, 0));
    EXPECT_EQ(taps.size(), c.taps);
  }
  EXPECT_EQ(taps.back(), "scene|shop");
}

TEST_F(TextScrollViewNodeTest, ClearDropsContentPicturesAndStyle) {
  TextScrollViewNode* view = makeView();
  view->addTextToBack("<color=red>a<image=pic.png data=d>", false);
  // Taken before the clear, as the picture is no longer among the rows afterwards.
  const Vec2 centre = NodeDriver::getWorldCenter(picture(view));
  view->clear();
  EXPECT_TRUE(rows(view).empty());
  EXPECT_FLOAT_EQ(view->getContentHeight(), 0.0f);
  EXPECT_EQ(view->getImageDataFromPosition(centre), "");
  view->addTextToBack("b", false);
  ASSERT_EQ(rows(view).size(), 1u);
  auto* label = static_cast<engine::Label*>(rows(view)[0]);
  // The red set before the clear would otherwise carry over; the colour is that of the style
  // template again.
  EXPECT_EQ(engine::Color3B(label->getTextColor()), engine::Color3B(10, 20, 30));
}

TEST_F(TextScrollViewNodeTest, LayoutFileBindsTheAreaTheBarAndTheStyle) {
  engine::FileUtils::getInstance()->setDefaultResourceRootPath(TARVO_RESOURCES_DIR);
  AppRegistry::registerReaders();
  auto* view = GameCSLoader::createNode<TextScrollViewNode*>("node/widget/NodeWidgetTextScrollView.csb");
  ASSERT_NE(view, nullptr);
  // The style node serves as a template and is no longer in the area once the view is loaded.
  EXPECT_EQ(view->getScrollArea()->getChildByName("DefaultFontStyle"), nullptr);
  EXPECT_EQ(view->getVerticalAlign(), 0);
  view->resize(Size(600, 800));
  // The bar keeps its 8 of the 600, which leaves 592 for the text.
  EXPECT_EQ(view->getScrollArea()->getContentSize(), Size(592, 800));
  EXPECT_EQ(view->getContentSize(), Size(600, 800));
  view->addTextToBack(std::string(30, 'x'), false);  // 22-point glyphs: 26 fit in 592
  // 26 x 22 = 572 fits in 592 and 27 x 22 = 594 does not, so the other four characters wrap to a
  // second row.
  ASSERT_EQ(rows(view).size(), 2u);
  EXPECT_EQ(static_cast<engine::Label*>(rows(view)[0])->getString().size(), 26u);
  GameCSLoader::finalize();
}
