/*
 * Pins down the icon helpers of CardUtil: the frame name built from a value, the position and
 * anchor of the finished sprite, and a null result when there is no icon or its frame isn't
 * registered. Tests therefore register frames with addFrame before creating the icons that need
 * them. Positions are compared as exact numbers, so moving an icon on the card means changing them
 * here too.
 */
#include <gtest/gtest.h>

#include "Widget/CardViewFixture.h"
#include "Engine/Label.h"
#include "Engine/Sprite.h"
#include "Layout/ActionTimeline.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Card/CardUtil.h"
#include "Widget/Card/LinkIconNode.h"

using engine::Vec2;

namespace {

const std::string ICON = "images/parts/icon/";

}  // namespace

TEST_F(CardViewTest, LinkIconNameFromLinkAndColourBits) {
  // In links, 8 is u and 2 is d; in colours, 4 is r, 2 is g and 1 is b. So links 10 (8 + 2) with
  // colours 4 gives "r_ud". No colour is written as w, and without a link the name is "w_n"
  // whatever the colours are. In the last case 0x12 keeps only 2 and 0x9 only 1, giving "b_d".
  struct Case {
    unsigned links, colours;
    const char* name;
  } cases[] = {
      {0, 0, "icon_link_w_n.png"},      {0, 7, "icon_link_w_n.png"},  {15, 7, "icon_link_rgb_urld.png"},
      {10, 4, "icon_link_r_ud.png"},    {5, 0, "icon_link_w_rl.png"}, {2, 3, "icon_link_gb_d.png"},
      {0x12, 0x9, "icon_link_b_d.png"},  // bits outside the four directions and three colours are ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CardUtil::createLinkIconFileName(c.links, c.colours), ICON + c.name);
  }

  // createLinkIcon returns null when the frame isn't registered, so this has to come first.
  addFrame(ICON + "icon_link_r_ud.png");
  engine::Sprite* icon = CardUtil::createLinkIcon(10, 4);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getResourceName(), ICON + "icon_link_r_ud.png");
  EXPECT_EQ(icon->getPosition(), Vec2(-2, 177));
  EXPECT_EQ(icon->getAnchorPoint(), Vec2(0, 0));

  // The widget takes colours first and shows the same frame.
  auto* widget = LinkIconNode::create();
  auto* sprite = engine::Sprite::create();
  // setLink puts the frame on the child of this name, so the child is named and added before the
  // call.
  sprite->setName("Sprite");
  widget->addChild(sprite);
  // The same values as createLinkIcon(10, 4) above, with the arguments the other way round.
  widget->setLink(4, 10);
  EXPECT_EQ(sprite->getResourceName(), ICON + "icon_link_r_ud.png");
}

TEST_F(CardViewTest, IconsLineUpLeftwardsOnTheCardDetail) {
  // The icons are created while the array below is initialised, so their frames must be registered
  // by then.
  addFrame(ICON + "icon_status_critical_up.png");
  addFrame(ICON + "icon_range_cross.png");
  // On the card detail the index moves an icon 48 to the left: index 0 is at x 260 and index 2 at
  // 260 - 2 * 48 = 164. Attack area icons start at 212 in their own row, so index 1 is at 164 as
  // well. The duel versions take no index and have a fixed place.
  struct Case {
    engine::Sprite* icon;
    Vec2 anchor, position;
  } cases[] = {
      {CardUtil::createStatusIconForCardDetail(STATUS_ICON_CRITICAL_UP, 0), Vec2(0.5f, 0.5f), Vec2(260, -292)},
      {CardUtil::createStatusIconForCardDetail(STATUS_ICON_CRITICAL_UP, 2), Vec2(0.5f, 0.5f), Vec2(164, -292)},
      {CardUtil::createStatusIconForInDuelCard(STATUS_ICON_CRITICAL_UP), Vec2(0, 0), Vec2(110, 66)},
      {CardUtil::createAttackAreaIconForCardDetail(ATTACK_AREA_CROSS, 1), Vec2(0.5f, 0.5f), Vec2(164, -242)},
      {CardUtil::createAttackAreaIconForInDuelCard(ATTACK_AREA_CROSS), Vec2(0.5f, 0.5f), Vec2(136, 43)},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.icon, nullptr);
    EXPECT_EQ(c.icon->getAnchorPoint(), c.anchor);
    EXPECT_EQ(c.icon->getPosition(), c.position);
  }
}

TEST_F(CardViewTest, IconFileNamesAndMissingIcons) {
  EXPECT_EQ(CardUtil::createStatusIconFileName(STATUS_ICON_INITIATIVE), ICON + "icon_status_initiative.png");
  EXPECT_EQ(CardUtil::createStatusIconFileName(STATUS_ICON_DEFENCE_BLUE), ICON + "icon_status_def_blue.png");
  EXPECT_EQ(CardUtil::createStatusIconFileName(STATUS_ICON_NO_ATTACK), ICON + "icon_status_noatk.png");
  EXPECT_EQ(CardUtil::createAttackAreaIconFileName(ATTACK_AREA_COLUMN), ICON + "icon_range_col.png");
  EXPECT_EQ(CardUtil::createAttackAreaIconFileName(ATTACK_AREA_ALL), ICON + "icon_range_all.png");
  // Values without an icon give an empty name instead of some default file.
  for (int value : {0, 11, 730, -1}) EXPECT_EQ(CardUtil::createStatusIconFileName(value), "") << value;
  // SINGLE and NONE are real enumerators, yet they have no icon of their own.
  for (int value : {int(ATTACK_AREA_SINGLE), int(ATTACK_AREA_NONE), 0}) {
    EXPECT_EQ(CardUtil::createAttackAreaIconFileName(value), "") << value;
  }

  // No icon for the value, or its frame not in the cache: nothing to add.
  EXPECT_EQ(CardUtil::createStatusIconForCardDetail(999, 0), nullptr);
  EXPECT_EQ(CardUtil::createAttackAreaIconForInDuelCard(ATTACK_AREA_ROW), nullptr);
  EXPECT_EQ(CardUtil::createLinkIcon(1, 1), nullptr);
  // The number is not the problem here: the next test gets a cost icon as soon as frame_cost.png
  // is registered.
  EXPECT_EQ(CardUtil::createCostIcon(3), nullptr);
  for (int order : {0, 10, -3}) EXPECT_EQ(CardUtil::createOrderIcon(order), nullptr) << order;
  // The order number is part of the frame name, so 9 needs exactly this frame.
  addFrame(ICON + "icon_card_number_9.png");
  engine::Sprite* order = CardUtil::createOrderIcon(9);
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->getPosition(), Vec2(41, 134));
}

TEST_F(CardViewTest, NumberMarksCarryTheirNumber) {
  addFrame(ICON + "frame_cost.png");
  addFrame(ICON + "frame_skill.png");
  // The cost labels are anchored at the middle of their bottom edge, so "12" stays centred where
  // "7" was. The skill label is anchored at its right corner, so a longer number would grow to the
  // left.
  struct Case {
    engine::Sprite* icon;
    Vec2 position, labelAnchor, labelPosition;
    const char* text;
  } cases[] = {
      {CardUtil::createCostIcon(7), Vec2(110, 50), Vec2(0.5f, 0), Vec2(25, 7), "7"},
      {CardUtil::createCostIconForVarke(12), Vec2(174, 2), Vec2(0.5f, 0), Vec2(25, 7), "12"},
      {CardUtil::createSkillLevelIcon(3), Vec2(110, 139), Vec2(1, 0), Vec2(43, 10), "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_NE(c.icon, nullptr);
    EXPECT_EQ(c.icon->getPosition(), c.position);
    // The number label must be the only child, which also makes taking the front child below
    // valid.
    ASSERT_EQ(c.icon->getChildrenCount(), 1u);
    auto* label = dynamic_cast<engine::Label*>(c.icon->getChildren().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), c.text);
    EXPECT_EQ(label->getBMFontFilePath(), CardUtil::NUMBER_FONT_FILE);
    EXPECT_EQ(label->getAnchorPoint(), c.labelAnchor);
    EXPECT_EQ(label->getPosition(), c.labelPosition);
  }

  // Level, rarity and range are serial nodes that hold the value itself, so it is read back with
  // getNumber and not from a label.
  BaseSerialNode* level = CardUtil::createLevelIcon(5);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->getNumber(), 5);
  EXPECT_EQ(level->getPosition(), Vec2(124, 203));
  BaseSerialNode* rarity = CardUtil::createRarityIconForVarke(RARITY_SUPER_RARE);
  ASSERT_NE(rarity, nullptr);
  EXPECT_EQ(rarity->getNumber(), RARITY_SUPER_RARE);
  EXPECT_EQ(rarity->getPosition(), Vec2(112, 10));
  BaseSerialNode* range = CardUtil::createRangeIconForDuel(ATTACK_RANGE_3);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->getNumber(), ATTACK_RANGE_3);
  EXPECT_EQ(range->getAnchorPoint(), Vec2(0, 0));
  EXPECT_EQ(range->getPosition(), Vec2(136, 43));
}

TEST_F(CardViewTest, BlankOrderIconLoopsItsOwnTimeline) {
  engine::Node* finger = CardUtil::createBlankOrderIcon();
  ASSERT_NE(finger, nullptr);
  EXPECT_EQ(finger->getPosition(), Vec2(84, 166));
  // Joins the scene so that the steps below reach its timeline.
  scene->addChild(finger);
  engine::Node* sprite = finger->getChildByName("Finger");
  ASSERT_NE(sprite, nullptr);
  step(10);
  EXPECT_GT(sprite->getPosition().y, 0.0f);
  // Long past the end of "loop" it still moves: it started again rather than stopping.
  step(200);
  // Two samples five steps apart tell a running loop from a finished one, which would leave the
  // height unchanged.
  const float before = sprite->getPosition().y;
  step(5);
  EXPECT_NE(sprite->getPosition().y, before);
}
