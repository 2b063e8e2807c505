/*
 * Opens card, friend and article windows from their layout files, drives them with simulated taps
 * and frame steps, and checks label texts, button brightness, callback calls and window state.
 * Most windows come from the fixture's openWindow, but the holder and pack windows are created by
 * hand, so that state can be set before opening or the slide watched from its first step. Nodes
 * are found by path below the child called Window, which ties the expectations to the node names
 * in the layouts. Checks that depend on an opening or closing animation follow a number of steps,
 * so shortening those counts can make them run too early.
 */
#include <gtest/gtest.h>

#include "Widget/CardViewFixture.h"
#include "Engine/Sprite.h"
#include "GameData/ItemData.h"
#include "UI/Button.h"
#include "Widget/Window/ApprovalWindowLayer.h"
#include "Widget/Window/ArticleWindowLayer.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/BaseSwitchNode.h"
#include "Widget/Card/CardCollectionWindowLayer.h"
#include "Widget/Card/CardGrowWindowLayer.h"
#include "Widget/Card/CardHolderWindowLayer.h"
#include "Widget/Card/CardResolutionWindowLayer.h"
#include "Widget/Window/FriendSearchResultWindowLayer.h"
#include "Widget/Window/FriendWindowLayer.h"
#include "Widget/Card/ItemBaseInfoNode.h"
#include "Widget/Text/LabelUtil.h"
#include "Widget/Card/OpenPackWindowLayer.h"
#include "Widget/Card/UserBaseInfoNode.h"

using engine::NodeDriver;

class CardDialogTest : public CardViewTest {
 protected:
  // Adds the "Window/" prefix to the path, so callers name nodes relative to the frame. A node
  // that isn't found yields "<missing>", which turns a renamed label into a readable comparison
  // failure instead of a null access.
  static std::string windowLabel(BaseWindowNode* window, const std::string& path) {
    engine::Node* node = NodeDriver::findNode(window, "Window/" + path);
    return node ? getLabelString(node) : "<missing>";
  }
};

TEST_F(CardDialogTest, SwitchesReportOnlyThePlayersToggles) {
  for (const char* path : {CardHolderWindowLayer::CHARA_CSB_FILE_PATH, CardHolderWindowLayer::VARKE_CSB_FILE_PATH}) {
    // Created by hand rather than with openWindow, because the lock has to be set before open()
    // runs.
    auto* window = GameCSLoader::createNode<CardHolderWindowLayer*>(path);
    ASSERT_NE(window, nullptr) << path;
    scene->addChild(window);
    std::vector<bool> calls;
    window->setLockCallback([&calls](bool on) { calls.push_back(on); });
    // The callback is already registered here, so a call made by this setter or by the opening
    // would land in calls and fail the emptiness check below.
    window->setOnLock(true);
    EXPECT_TRUE(window->isOnLock());
    window->open();
    step(13);
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(NodeDriver::tap(window, "Window/LockButton/CheckBox"));
    // The switch was set on, so one tap turns it off and must report exactly one false.
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_FALSE(window->isOnLock());
    // Takes this window out of the scene before the loop opens the other layout, so the two are
    // not in the scene together.
    window->removeFromParent();
  }

  auto* collection = openWindow<CardCollectionWindowLayer>(CardCollectionWindowLayer::VARKE_CSB_FILE_PATH);
  ASSERT_NE(collection, nullptr);
  std::vector<bool> calls;
  collection->setFavoriteCallback([&calls](bool on) { calls.push_back(on); });
  // Starting from off fixes what the tap must produce: false becomes true. The single entry
  // expected below also shows that this setter did not report itself.
  collection->setOnFavorite(false);
  ASSERT_TRUE(NodeDriver::tap(collection, "Window/FavoriteButton/CheckBox"));
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_TRUE(collection->isOnFavorite());
  // The close button closes with the cancel sound.
  takeSounds();
  ASSERT_TRUE(NodeDriver::tap(collection, "Window/CloseButton/Button"));
  EXPECT_EQ(takeSounds().front(), "se_002");
  step(20);
  EXPECT_EQ(closed, 1);
}

TEST_F(CardDialogTest, GrowthButtonsFollowTheirCounts) {
  auto* window = openWindow<CardGrowWindowLayer>(CardGrowWindowLayer::CSB_FILE_PATH);
  ASSERT_NE(window, nullptr);
  // Looks the node up again on each call and gives null when the name is absent or the node isn't
  // a BaseButtonNode. The results are used unchecked, so a name passed here must exist in the
  // layout.
  auto button = [window](const char* name) {
    return dynamic_cast<BaseButtonNode*>(NodeDriver::findNode(window, std::string("Window/") + name));
  };
  // The button needs more than one to light up. A count of 1 is still written to the label but
  // leaves the button dark, and 2 makes it bright.
  window->setMaxUpNum(1);
  EXPECT_FALSE(button("MaxUpButton")->getButton()->isBright());
  EXPECT_EQ(windowLabel(window, "MaxUpButton/Button/RestNumber"), "1");
  window->setMaxUpNum(2);
  EXPECT_TRUE(button("MaxUpButton")->getButton()->isBright());
  window->setExp(0);
  EXPECT_FALSE(button("LvUpButton")->getButton()->isBright());
  EXPECT_EQ(windowLabel(window, "LvUpButton/Button/ExpNumber"), "0");
  // Negative amounts are shown as zero: -5 leaves "0" in the label, and only the 120 below lights
  // the button again.
  window->setExp(-5);
  EXPECT_EQ(windowLabel(window, "LvUpButton/Button/ExpNumber"), "0");
  window->setExp(120);
  EXPECT_TRUE(button("LvUpButton")->getButton()->isBright());
  EXPECT_EQ(windowLabel(window, "LvUpButton/Button/ExpNumber"), "120");
  // LvUpButton carries two labels: setExp writes ExpNumber and this setter writes RestNumber.
  window->setLevelUpNum(4);
  EXPECT_EQ(windowLabel(window, "LvUpButton/Button/RestNumber"), "4");
  // A negative item count is treated like none: -2 shows "0" and dims the button.
  window->setSkillLevelUpUseItemNum(-2);
  EXPECT_FALSE(button("SkillUpUseItemButton")->getButton()->isBright());
  EXPECT_EQ(windowLabel(window, "SkillUpUseItemButton/Button/RestNumber"), "0");
  window->setMaxUpUseItemNum(3);
  EXPECT_TRUE(button("MaxUpUseItemButton")->getButton()->isBright());
  EXPECT_EQ(windowLabel(window, "MaxUpUseItemButton/Button/RestNumber"), "3");

  engine::Node* itemIcon = NodeDriver::findNode(window, "Window/MaxUpUseItemButton/Button/IconWidget");
  ASSERT_NE(itemIcon, nullptr);
  // A null item hides the icon. The default-constructed item below is enough to show it again, so
  // visibility depends on the pointer and not on the item's contents.
  window->setItemDataMaxLevelUp(nullptr);
  EXPECT_FALSE(itemIcon->isVisible());
  ItemData item;
  window->setItemDataMaxLevelUp(&item);
  EXPECT_TRUE(itemIcon->isVisible());

  // Each button runs its own callback and keeps the window open.
  std::vector<std::string> calls;
  window->setMaxUpCallback([&calls] { calls.push_back("max"); });
  window->setMaxUpUseItemCallback([&calls] { calls.push_back("maxItem"); });
  window->setLevelUpCallback([&calls] { calls.push_back("level"); });
  window->setSkillLevelUpUseItemCallback([&calls] { calls.push_back("skill"); });
  // The count of -2 above left this button dim, so it gets a usable count before the loop taps it.
  window->setSkillLevelUpUseItemNum(1);
  for (const char* name : {"MaxUpButton", "MaxUpUseItemButton", "LvUpButton", "SkillUpUseItemButton"}) {
    EXPECT_TRUE(NodeDriver::tap(window, std::string("Window/") + name + "/Button")) << name;
  }
  // Comparing the whole list catches a swapped callback as well as a missing or doubled one, since
  // the order must match the order of the taps.
  EXPECT_EQ(calls, (std::vector<std::string>{"max", "maxItem", "level", "skill"}));
  // The collection window's close is checked after the same twenty steps, so a button that also
  // closed this window would show up here.
  step(20);
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_OPENED);
  // One call dims both max-up buttons, although their counts of 2 and 3 had lit them.
  window->setEnabledMaxUp(false);
  EXPECT_FALSE(button("MaxUpButton")->getButton()->isBright());
  EXPECT_FALSE(button("MaxUpUseItemButton")->getButton()->isBright());
}

TEST_F(CardDialogTest, ResolutionKeepsTheWindowOpen) {
  auto* window = openWindow<CardResolutionWindowLayer>(CardResolutionWindowLayer::CHARA_CSB_FILE_PATH);
  ASSERT_NE(window, nullptr);
  int calls = 0;
  window->setResolutionCallback([&calls] { ++calls; });
  window->setExp(35);
  EXPECT_EQ(windowLabel(window, "ResolutionButton/Button/ExpNumber"), "35");
  ASSERT_TRUE(NodeDriver::tap(window, "Window/ResolutionButton/Button"));
  step(20);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_OPENED);
  window->setEnabled(false);
  // The tap runs first and calls is read after it, so this fails only if a tap that reports
  // success also raised the count to 2. Whether the tap itself reports success is left open; the
  // next line pins the count at 1.
  EXPECT_FALSE(NodeDriver::tap(window, "Window/ResolutionButton/Button") && calls == 2);
  EXPECT_EQ(calls, 1);
}

TEST_F(CardDialogTest, PackOpeningSlidesAndKeepsOneRarityNode) {
  // Opened by hand so that the frame can be inspected after a single step, while it is still
  // sliding in.
  auto* window = GameCSLoader::createNode<OpenPackWindowLayer*>(OpenPackWindowLayer::CHARA_CSB_FILE_PATH);
  ASSERT_NE(window, nullptr);
  scene->addChild(window);
  engine::Node* frame = window->getChildByName("Window");
  window->open();
  step(1);
  EXPECT_GT(frame->getPosition().x, 320.0f);  // coming in from the right
  step(12);
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_OPENED);
  // Compared exactly, so the slide has to end on its resting place and not merely near it.
  EXPECT_EQ(frame->getPosition().x, 320.0f);
  EXPECT_EQ(frame->getOpacity(), 255);

  engine::Node* first = engine::Node::create();
  engine::Node* second = engine::Node::create();
  // Adding the second node makes the window drop the first. This extra reference keeps the first
  // alive so that its parent can still be read, and the release below gives it back.
  first->retain();
  window->addRarityNode(first);
  window->addRarityNode(second);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(second->getParent(), frame);
  EXPECT_EQ(window->getRarityNode(), second);
  first->release();
  window->removeRarityNode();
  EXPECT_EQ(window->getRarityNode(), nullptr);

  window->setCharaName("Chara");
  // The setter has no label to write to in this layout. Nothing is compared; the check is that the
  // call is harmless and the test goes on.
  window->setCardName("not in this layout");
  EXPECT_EQ(windowLabel(window, "CharaName"), "Chara");
  int info = 0, next = 0;
  window->setInfoCallback([&info] { ++info; });
  window->setNextCallback([&next] { ++next; });
  // The two buttons differ in what follows the callback: info leaves the window open, while next
  // closes it and sends the frame out on the left.
  ASSERT_TRUE(NodeDriver::tap(window, "Window/InfoButton/Button"));
  step(20);
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_OPENED);
  ASSERT_TRUE(NodeDriver::tap(window, "Window/NextButton/Button"));
  step(13);
  EXPECT_EQ(info, 1);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_CLOSED);
  EXPECT_LT(frame->getPosition().x, 0.0f);  // left to the left
}

TEST_F(CardDialogTest, FriendWindowsAndArticleFillTheirPanels) {
  auto* friendWindow = openWindow<FriendWindowLayer>(FriendWindowLayer::CSB_FILE_PATH);
  auto* approval = openWindow<ApprovalWindowLayer>(ApprovalWindowLayer::CSB_FILE_PATH);
  auto* result = openWindow<FriendSearchResultWindowLayer>(FriendSearchResultWindowLayer::CSB_FILE_PATH);
  ASSERT_TRUE(friendWindow && approval && result);
  // The three windows expose the same panel type through a getter of the same name, so one loop
  // covers them.
  for (UserBaseInfoNode* user :
       {friendWindow->getFreindUserInfoNode(), approval->getFreindUserInfoNode(), result->getFreindUserInfoNode()}) {
    ASSERT_NE(user, nullptr);
    user->setPlayerName("Bob");
    EXPECT_EQ(getLabelString(user->getChildByName("NameText")), "Bob");
  }

  auto* article = openWindow<ArticleWindowLayer>(ArticleWindowLayer::CSB_FILE_PATH);
  ASSERT_NE(article, nullptr);
  // Registered before the item is set, so that the sprite can find a frame under the picture's
  // name.
  addFrame("images/item/medal.png");
  // Two of these values come back below: "Medal" in the name label and the picture path as the
  // sprite's resource name.
  ItemData item(5, ITEM_TYPE_1, "", "Medal", "Shiny", "images/item/medal.png", 1);
  article->setItemData(item);
  EXPECT_EQ(windowLabel(article, "ArticleInfo/NameText"), "Medal");
  auto* sprite = dynamic_cast<engine::Sprite*>(NodeDriver::findNode(article, "Window/ArticleInfo/IconWidget/Sprite"));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getResourceName(), "images/item/medal.png");
}
