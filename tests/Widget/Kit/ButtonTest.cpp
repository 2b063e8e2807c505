/*
 * Drives the button widgets with simulated touches and checks clicks, long taps, sounds, badges
 * and enabled states, then the row, tab, page, item and animated kinds. The fixture loads one
 * button and counts its clicks; the tests touch its centre, let time pass with step() and read the
 * counters. takeSounds() hands over the sounds played since it was last called and empties the
 * record, so it has to be called between actions whose sounds are to be told apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameData/ItemData.h"
#include "Layout/ActionTimeline.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "UI/TextBMFont.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/DuelButtonNode.h"
#include "Widget/List/ListItemButtonNode.h"
#include "Widget/Kit/MissionButtonNode.h"
#include "Widget/Kit/PageButtonNode.h"
#include "Widget/Kit/TabButtonNode.h"
#include "Widget/Kit/TabButtonSetNode.h"
#include "Widget/Kit/UseItemButtonNode.h"
#include "Widget/Kit/UsePointButtonNode.h"
#include "Widget/WidgetTest.h"

using engine::NodeDriver;
using engine::Vec2;

namespace {

// A child that is absent or of another type gives "<missing>", so the comparison fails with a
// readable value instead of following a null pointer.
std::string bmText(engine::Node* parent, const std::string& name) {
  auto* label = dynamic_cast<engine::ui::TextBMFont*>(parent->getChildByName(name));
  return label ? label->getString() : "<missing>";
}

// Both flags have to be on: a button that takes touches but looks dimmed does not count, nor does
// the reverse.
bool touchable(BaseButtonNode* button) {
  return button->getButton()->isTouchEnabled() && button->getButton()->isBright();
}

}  // namespace

class ButtonTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Siblings, so that a pressed button has somewhere to rise to.
    for (int i = 0; i < 3; ++i) scene->addChild(engine::Node::create());
    button = load<BaseButtonNode>("TestButton.csb", Vec2(200, 300));
    button->setClickCallback([this](BaseButtonNode*) { ++clicks; });
    // Worked out once after loading, so it holds only as long as the button is not moved.
    center = centerOf(button->getButton());
  }

  engine::Node* marker() const { return button->getButton()->getChildByName("PressMarker"); }

  BaseButtonNode* button = nullptr;
  Vec2 center;
  int clicks = 0;
  int longTaps = 0;
};

TEST_F(ButtonTest, ClickPlaysTheSoundAndRaisesTheButtonWhilePressed) {
  EXPECT_EQ(button->getClickSe(), "se_001");
  EXPECT_FALSE(marker()->isVisible());
  // Kept to show that a press changes the order only for a while, whether it ends in a click or is
  // cancelled.
  const int loadedZ = button->getLocalZOrder();
  NodeDriver::touchBegin(center);
  EXPECT_TRUE(marker()->isVisible());
  EXPECT_EQ(button->getLocalZOrder(), 4);        // the parent's child count
  NodeDriver::touchMove(center + Vec2(200, 0));  // off the button: marker gone
  EXPECT_FALSE(marker()->isVisible());
  NodeDriver::touchMove(center + Vec2(10, 0));  // back on it
  EXPECT_TRUE(marker()->isVisible());
  NodeDriver::touchEnd(center + Vec2(10, 0));
  EXPECT_FALSE(marker()->isVisible());
  EXPECT_EQ(button->getLocalZOrder(), loadedZ);
  // Leaving the button and coming back does not cancel the press; where the finger is lifted
  // decides.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(takeSounds(), Sounds{"se_001"});

  // Released off the button: cancelled, no click, no sound.
  NodeDriver::touchBegin(center);
  NodeDriver::touchMove(center + Vec2(200, 0));
  NodeDriver::touchEnd(center + Vec2(200, 0));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->getLocalZOrder(), loadedZ);
  EXPECT_EQ(takeSounds(), Sounds{});

  // Other click sounds.
  button->setClickSeCancel();
  NodeDriver::tapAt(center);
  EXPECT_EQ(takeSounds(), Sounds{"se_002"});
  button->setClickSeNone();
  NodeDriver::tapAt(center);
  // The first click and the two taps since make 3: changing or silencing the sound does not affect
  // the click itself.
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(takeSounds(), Sounds{});
}

// A long tap and a click exclude each other: once the long tap has fired, the release brings
// neither click nor sound. A finger that moves too far loses only the long tap, so releasing it on
// the button still clicks.
TEST_F(ButtonTest, LongTapFiresAfterHalfASecondUnlessTheFingerMovesOverThirty) {
  struct Case {
    const char* name;
    float move;  // x offset of one move right after the touch began; 0: none
    int frames;  // frames held before release
    int longTaps;
    int clicks;
    Sounds sounds;
  };
  // At 60 frames a second, 32 frames are about 0.53 s, just past the limit, and 18 are 0.3 s. The
  // moves of 29 and 31 lie on either side of the 30 points allowed; the latter is held for 40
  // frames to show that waiting longer does not bring the long tap back.
  const std::vector<Case> cases = {
      {"held still", 0, 32, 1, 0, {}},
      {"moved 29 (still a long tap)", 29, 32, 1, 0, {}},
      {"moved 31", 31, 40, 0, 1, {"se_001"}},
      {"released after 0.3 s", 0, 18, 0, 1, {"se_001"}},
  };
  button->setLongTapCallback([this](BaseButtonNode*) { ++longTaps; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    longTaps = clicks = 0;
    // Discards sounds left from before, so that each case sees only its own.
    takeSounds();
    NodeDriver::touchBegin(center);
    if (c.move != 0) NodeDriver::touchMove(center + Vec2(c.move, 0));
    step(c.frames);
    if (c.longTaps) {
      EXPECT_FALSE(marker()->isVisible());  // the long tap ends the press look
    }
    // Lifts at the offset already reached, so the release adds no further movement.
    NodeDriver::touchEnd(center + Vec2(c.move, 0));
    step(40);  // nothing fires after the release
    EXPECT_EQ(longTaps, c.longTaps);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(takeSounds(), c.sounds);
  }
  // Not before half a second.
  longTaps = 0;
  NodeDriver::touchBegin(center);
  // 28 frames are about 0.47 s and the 4 that follow make 0.53 s, which brackets the half second
  // from both sides.
  step(28);
  EXPECT_EQ(longTaps, 0);
  step(4);
  EXPECT_EQ(longTaps, 1);
  NodeDriver::touchEnd(center);
}

// Enabled and touch are separate switches: touch can be turned off and on freely while the button
// is enabled, but only setEnabled(true) brings a disabled button back.
TEST_F(ButtonTest, SetEnabledTouchCannotWakeADisabledButton) {
  struct Case {
    const char* name;
    void (*apply)(BaseButtonNode*);
    bool clicks;
  };
  const Case cases[] = {
      {"disabled", [](BaseButtonNode* b) { b->setEnabled(false); }, false},
      {"disabled, then touch on",
       [](BaseButtonNode* b) {
         b->setEnabled(false);
         b->setEnabledTouch(true);
       },
       false},
      {"touch off", [](BaseButtonNode* b) { b->setEnabledTouch(false); }, false},
      {"touch off and on again",
       [](BaseButtonNode* b) {
         b->setEnabledTouch(false);
         b->setEnabledTouch(true);
       },
       true},
      {"disabled, then enabled",
       [](BaseButtonNode* b) {
         b->setEnabled(false);
         b->setEnabled(true);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one button, so each starts by undoing a disabled state left by the one
    // before.
    button->setEnabled(true);
    clicks = 0;
    c.apply(button);
    NodeDriver::tapAt(center);
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
  }
  button->setEnabled(false);
  // Disabling also changes the look, beyond refusing touches.
  EXPECT_FALSE(button->getButton()->isBright());
}

TEST_F(ButtonTest, BadgeAndLabels) {
  auto* badge = button->getButton()->getChildByName("NewNumber");
  engine::Node* frame = badge->getChildByName("Frame");
  // The badge shows only for numbers above zero; 0 and the -2 further down both hide it.
  button->setNumber(0);
  EXPECT_FALSE(badge->isVisible());
  button->setNumber(120);  // a 40-point label
  EXPECT_TRUE(badge->isVisible());
  EXPECT_EQ(bmText(badge, "Number"), "120");
  EXPECT_FLOAT_EQ(frame->getContentSize().width, 69.0f);
  EXPECT_FLOAT_EQ(frame->getContentSize().height, 58.0f);
  button->setNumber(3);
  // The frame is fitted anew for each number and shrinks again: 69 wide for 120, 59 for 3, with
  // nothing kept from the wider label.
  EXPECT_FLOAT_EQ(frame->getContentSize().width, 59.0f);
  button->setNumber(-2);
  EXPECT_FALSE(badge->isVisible());

  button->setBMFontLabelNumber("Count", 42);
  EXPECT_EQ(bmText(button->getButton(), "Count"), "42");
  button->setTextLabelNumber("Value", -7);
  EXPECT_EQ(static_cast<engine::ui::Text*>(button->getButton()->getChildByName("Value"))->getString(), "-7");
  button->setBMFontLabelNumber("Missing", 1);  // nothing to set
  EXPECT_FLOAT_EQ(button->getButtonSize().width, 100.0f);
}

// A row has to share its touches with the list it lies on: a drag of 25 counts as scrolling and
// gives no click, one of 15 still counts as a tap. The list underneath gets the touch in both
// cases.
TEST_F(ButtonTest, ListRowClicksOnlyUnderTwentyAndLetsTheTouchThrough) {
  // A plain widget under the row stands for the scroll list.
  engine::ui::Button* list = engine::ui::Button::create();
  list->setContentSize(engine::Size(300, 300));
  list->setPosition(Vec2(400, 600));
  int listTouches = 0;
  list->addTouchEventListener([&](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) ++listTouches;
  });
  scene->addChild(list, 0);
  auto* row = load<ListItemButtonNode>("TestListItem.csb", Vec2(400, 600));
  // Lifts the row above the list at order 0, so that the row is the one touched first and has to
  // pass the touch on.
  row->getParent()->reorderChild(row, 1);
  int rowClicks = 0;
  row->setClickCallback([&](BaseButtonNode*) { ++rowClicks; });
  const Vec2 at = centerOf(row->getButton());
  struct Case {
    float drag;
    int clicks;
    Sounds sounds;
  };
  for (const Case& c : {Case{25, 0, {}}, Case{15, 1, {"se_001"}}, Case{0, 1, {"se_001"}}}) {
    SCOPED_TRACE(c.drag);
    rowClicks = 0;
    NodeDriver::drag(at, at + Vec2(0, c.drag), 3);
    EXPECT_EQ(rowClicks, c.clicks);
    EXPECT_EQ(takeSounds(), c.sounds);
  }
  // One began event for each of the three drags, including the two that also clicked the row.
  EXPECT_EQ(listTouches, 3);
}

TEST_F(ButtonTest, TabsAndTheirGroup) {
  auto* tabs = load<TabButtonSetNode>("TestTabs.csb");
  TabButtonNode* first = tabs->getTabButton("FirstButton");
  TabButtonNode* second = tabs->getTabButton("SecondButton");
  ASSERT_EQ(tabs->getTabButtons().size(), 2u);
  // The current tab is the one that cannot be touched, so touchable() tells which tab is selected.
  EXPECT_FALSE(touchable(first));  // the first tab is current
  EXPECT_TRUE(touchable(second));
  std::vector<std::string> reported;
  tabs->setClickCallback([&](const std::string& name) { reported.push_back(name); });

  NodeDriver::tapNode(second->getButton());
  EXPECT_EQ(reported, (std::vector<std::string>{"SecondButton"}));
  EXPECT_EQ(takeSounds(), Sounds{"se_001"});
  EXPECT_FALSE(touchable(second));
  EXPECT_TRUE(touchable(first));
  NodeDriver::tapNode(second->getButton());  // current: untouchable
  // Tapping the tab that is already current reports nothing, so the callback is not called twice
  // for one selection.
  EXPECT_EQ(reported.size(), 1u);

  // Selecting from code moves the current tab just as a tap does, but does not call the callback;
  // the count stays at 1.
  tabs->setCurrentTab("FirstButton");
  EXPECT_FALSE(touchable(first));
  EXPECT_TRUE(touchable(second));
  EXPECT_EQ(reported.size(), 1u);

  auto* titled = load<TabButtonSetNode>("TestTabsTitleFirst.csb");
  EXPECT_TRUE(touchable(titled->getTabButton("FirstButton")));  // no tab current
}

TEST_F(ButtonTest, PageAndItemButtons) {
  auto* page = load<PageButtonNode>("TestPageButton.csb", Vec2(100, 900));
  engine::Node* inner = page->getButton();
  // Before a page count is set there are no pages: the maximum reads "00" and the button refuses
  // touches.
  EXPECT_EQ(bmText(inner, "MaxNumber"), "00");
  EXPECT_FALSE(touchable(page));
  page->setPageCount(5);
  // The index counts from 0 and the label from 1, padded to two digits: index 0 shows "01".
  EXPECT_EQ(bmText(inner, "Number"), "01");
  EXPECT_EQ(bmText(inner, "MaxNumber"), "05");
  EXPECT_TRUE(touchable(page));
  page->setCurrentPageIndex(4);
  page->setCurrentPageIndex(5);  // out of range: ignored
  EXPECT_EQ(page->getCurrentPageIndex(), 4);
  page->setPageCount(2);  // the index follows the shorter list
  // Index 4 does not exist among 2 pages, so it drops to the last one, 1, and the label follows
  // with "02".
  EXPECT_EQ(page->getCurrentPageIndex(), 1);
  EXPECT_EQ(bmText(inner, "Number"), "02");

  auto* use = load<UseItemButtonNode>("TestUseItemButton.csb", Vec2(300, 900));
  // The frame is registered under the item's picture path before setItemData, so the icon can be
  // found by that name without a picture file.
  engine::SpriteFrameCache::getInstance()->addSpriteFrame(
      engine::SpriteFrame::create("ticket.png", engine::Rect(0, 0, 10, 10)), "images/item/ticket.png");
  use->setItemData(ItemData(1, ITEM_TYPE_NONE, "", "ticket", "", "images/item/ticket.png", 2));
  use->setItemConsumeNum(3);
  // The item data says 2 are held while a use takes 3, so the button is shut.
  EXPECT_FALSE(touchable(use));
  EXPECT_EQ(bmText(use->getButton(), "RestNumber"), "2");
  auto* icon = static_cast<engine::Sprite*>(use->getButton()->getChildByName("IconWidget")->getChildByName("Sprite"));
  EXPECT_EQ(icon->getSpriteFrame(),
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("images/item/ticket.png"));
  use->setItemNum(3);
  // Holding exactly the 3 needed is enough, and setItemNum opens the button without the item being
  // set again.
  EXPECT_TRUE(touchable(use));
}

TEST_F(ButtonTest, AnimatedButtonsLoopTheirOwnAnimation) {
  engine::FileUtils::getInstance()->addSearchPath("csbs");
  for (const char* path : {DuelButtonNode::CSB_FILE_PATH, MissionButtonNode::CSB_FILE_PATH}) {
    SCOPED_TRACE(path);
    auto* animated = load<BaseButtonNode>(path);
    ASSERT_NE(animated, nullptr);
    engine::ActionTimeline* timeline = animated->getAnimationActionTimeline("loop");
    ASSERT_NE(timeline, nullptr);
    // The test never calls playAnimation, so the loop has to be started by loading the button.
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_NE(animated->getButton(), nullptr);
  }
}
