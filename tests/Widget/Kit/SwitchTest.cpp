/*
 * Drives the switch widgets with simulated touches and checks what a gesture may change: the
 * on/off state, the change callback and the click sound. The tests load a layout, act through
 * NodeDriver or the widget's own setters, then read the state back. Group tests go through
 * SwitchSetNode, which either holds one selection or lets its items vary freely. Reading the
 * sounds also empties them, so a later comparison covers just the gestures since the previous one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Button.h"
#include "UI/CheckBox.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/BaseSwitchNode.h"
#include "Widget/List/ListItemSwitchNode.h"
#include "Widget/Kit/SwitchSetNode.h"
#include "Widget/List/TextLabelListItemSwitchNode.h"
#include "Widget/WidgetTest.h"

using engine::NodeDriver;
using engine::Vec2;

namespace {

// Asks the check box, not the switch, because a radio group locks its selected item by turning off
// touch on the box.
bool touchable(BaseSwitchNode* item) { return item->getCheckBox()->isTouchEnabled(); }

// Keeps the order of getSwitchList, so position 0 in the expected vectors is OneSwitch or ASwitch
// and position 2 is ThreeSwitch or CSwitch.
std::vector<bool> states(const SwitchSetNode* group) {
  std::vector<bool> out;
  for (BaseSwitchNode* item : group->getSwitchList()) out.push_back(item->isOn());
  return out;
}

}  // namespace

using SwitchTest = WidgetTest;

TEST_F(SwitchTest, TapTogglesAndReportsAndPlaysTheClick) {
  auto* item = load<BaseSwitchNode>("TestSwitch.csb", Vec2(200, 200));
  std::vector<bool> reported;
  item->setChangeCallback([&](BaseSwitchNode* changed, bool on) {
    EXPECT_EQ(changed, item);
    reported.push_back(on);
  });
  engine::Node* marker = item->getCheckBox()->getChildByName("PressMarker");
  EXPECT_FALSE(marker->isVisible());
  const Vec2 at = centerOf(item->getCheckBox());
  NodeDriver::touchBegin(at);
  EXPECT_TRUE(marker->isVisible());
  NodeDriver::touchEnd(at);
  EXPECT_FALSE(marker->isVisible());
  EXPECT_TRUE(item->isOn());
  EXPECT_EQ(takeSounds(), Sounds{"se_001"});

  // Released off the box: no toggle, no sound.
  NodeDriver::touchBegin(at);
  // The move takes the finger 300 to the right before the release, which has to land outside the
  // box for the tap to be dropped.
  NodeDriver::touchMove(at + Vec2(300, 0));
  NodeDriver::touchEnd(at + Vec2(300, 0));
  EXPECT_TRUE(item->isOn());
  EXPECT_EQ(takeSounds(), Sounds{});

  // The state does change here, yet the report list still holds just the true from the tap.
  item->setOnOff(false);  // never reports
  EXPECT_TRUE(item->isOff());
  EXPECT_EQ(reported, (std::vector<bool>{true}));
}

TEST_F(SwitchTest, RadioGroupKeepsExactlyOneOn) {
  auto* group = load<SwitchSetNode>("TestRadio.csb");
  ASSERT_EQ(group->getSwitchList().size(), 3u);
  BaseSwitchNode* one = group->getSwitch("OneSwitch");
  BaseSwitchNode* three = group->getSwitch("ThreeSwitch");
  EXPECT_EQ(group->getSelectedButtonName(), "OneSwitch");
  EXPECT_EQ(states(group), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(touchable(one));
  EXPECT_TRUE(touchable(three));
  EXPECT_EQ(group->getDefaultZOrder(), 0);

  std::vector<std::string> clicked;
  group->setClickCallback([&](const std::string& name) { clicked.push_back(name); });
  // Selecting another item moves the lock: the old selection turns off and becomes touchable
  // again, and the new one stops taking touches.
  NodeDriver::tapNode(three->getCheckBox());
  EXPECT_EQ(states(group), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(touchable(one));
  EXPECT_FALSE(touchable(three));
  EXPECT_EQ(group->getSelectedButtonName(), "ThreeSwitch");
  EXPECT_EQ(clicked, (std::vector<std::string>{"ThreeSwitch"}));

  NodeDriver::tapNode(three->getCheckBox());  // the selected one cannot be turned off
  EXPECT_TRUE(three->isOn());
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(SwitchTest, MultiSelectGroupWithAllButtonCopyAndReset) {
  auto* group = load<SwitchSetNode>("TestMultiSwitch.csb");
  ASSERT_EQ(group->getSwitchList().size(), 3u);
  int changes = 0;
  for (BaseSwitchNode* item : group->getSwitchList())
    item->setChangeCallback([&](BaseSwitchNode*, bool) { ++changes; });
  EXPECT_EQ(states(group), (std::vector<bool>{true, false, true}));  // as laid out
  // Two items are on, so no single name can stand for the selection and the answer is empty.
  EXPECT_EQ(group->getSelectedButtonName(), "");

  group->reset();  // nothing saved yet
  EXPECT_EQ(states(group), (std::vector<bool>{true, false, true}));

  // One tap turns all items on while one is still off, here the middle one; with all of them on,
  // the next tap turns them all off.
  auto* all = static_cast<BaseButtonNode*>(group->getChildByName("AllButton"));
  NodeDriver::tapNode(all->getButton());
  EXPECT_EQ(states(group), (std::vector<bool>{true, true, true}));
  NodeDriver::tapNode(all->getButton());
  EXPECT_EQ(states(group), (std::vector<bool>{false, false, false}));

  group->getSwitch("ASwitch")->on();
  // Saves {true, false, false}. The two taps below turn A off and C on, and reset has to undo
  // both.
  group->copy();
  NodeDriver::tapNode(group->getSwitch("ASwitch")->getCheckBox());
  NodeDriver::tapNode(group->getSwitch("CSwitch")->getCheckBox());
  EXPECT_EQ(states(group), (std::vector<bool>{false, false, true}));
  // Just the two taps on the boxes count. The all button and on() changed states above without a
  // report.
  EXPECT_EQ(changes, 2);
  group->reset();
  EXPECT_EQ(states(group), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(changes, 2);  // restoring reports nothing
}

TEST_F(SwitchTest, ListSwitchDraggedOverTwentyKeepsItsState) {
  auto* item = load<ListItemSwitchNode>("TestListSwitch.csb", Vec2(300, 300));
  std::vector<bool> reported;
  item->setChangeCallback([&](BaseSwitchNode*, bool on) { reported.push_back(on); });
  const Vec2 at = centerOf(item->getCheckBox());
  EXPECT_FALSE(item->getCheckBox()->isSwallowTouches());

  // A move of 25 passes the limit of twenty and cancels the toggle, while the 10 below stays
  // within it and counts as a tap.
  NodeDriver::drag(at, at + Vec2(25, 0), 3);
  EXPECT_TRUE(item->isOff());
  EXPECT_EQ(takeSounds(), Sounds{});
  NodeDriver::drag(at, at + Vec2(10, 0), 3);
  EXPECT_TRUE(item->isOn());
  EXPECT_EQ(takeSounds(), Sounds{"se_001"});
  EXPECT_EQ(reported, (std::vector<bool>{false, true}));  // the drag reports the unchanged state

  // Switching touch off and on again must not bring swallowing back, or the box would keep touches
  // from the nodes beneath it.
  item->setTouchEnabled(false);
  item->setTouchEnabled(true);
  EXPECT_FALSE(item->getCheckBox()->isSwallowTouches());
}

TEST_F(SwitchTest, TextLabelListSwitchShipsItsLayout) {
  // Has to come before the load, so that the layout path held by the class can be found under
  // csbs.
  engine::FileUtils::getInstance()->addSearchPath("csbs");
  auto* item = load<TextLabelListItemSwitchNode>(TextLabelListItemSwitchNode::CSB_FILE_PATH);
  ASSERT_NE(item, nullptr);
  item->setTextLabel("Set 1");
  EXPECT_EQ(item->getTextLabel(), "Set 1");
}
