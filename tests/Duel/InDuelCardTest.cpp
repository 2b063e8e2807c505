/*
 * Checks the duel's card objects and their HP bar without a running duel: each test fills a
 * FieldInfo, builds a card from it and reads back the node tree the card produced. Most state
 * changes go through two gates that the tests open and close in turn, namely whether input is
 * enabled and, for skills, the current skill status. Since changing an icon can swap its node, the
 * tests fetch the icon again after such a call and count children to find leftovers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "Engine/ClippingNode.h"
#include "Engine/DrawNode.h"
#include "Engine/Sprite.h"
#include "GameData/SkillData.h"

namespace {

const DuelSide HOME = DUEL_SIDE_HOME;
const DuelSide AWAY = DUEL_SIDE_AWAY;

// A card whose active-skill status a test sets by hand (the status comes from the card's skills,
// which live in the database).
class SkillCard : public InDuelCharacterCard {
 public:
  // The status is set before the icon is built, because the icon's frame depends on it: a card
  // made with OFF is expected to show the OFF frame straight away.
  explicit SkillCard(FieldInfo& record, ActiveSkillStatus status) : InDuelCharacterCard(record) {
    setActiveSkillStatus(status);
    replaceSkillIcon(false);
  }
};

// Gives "" for a null node as well as for one that is not a sprite, since dynamic_cast passes null
// through. A comparison with a frame name then fails as a normal expectation instead of crashing
// the test.
std::string frameOf(const engine::Node* node) {
  auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  return sprite ? sprite->getResourceName() : "";
}

class InDuelCardTest : public CardTestBase {};

// Slots run three to a row, 180 apart across and 240 apart between rows. Home slot 4 is column 1,
// row 1: x = 18 + 180 = 198 and y = 658 - 240 = 418. Away is mirrored, so its slot 4 has x = 378 -
// 180 = 198 and y = 958 + 240 = 1198. Each coordinate falls back to -1 by itself: home 9 keeps the
// x of column 0 but has no row, while home -1 keeps the first row's y but has no column.
TEST_F(InDuelCardTest, FixedPositionsOfEverySlot) {
  const struct {
    DuelSide side;
    int index;
    float x, y;
  } cases[] = {
      {HOME, 0, 18, 658},  {HOME, 1, 198, 658}, {HOME, 2, 378, 658}, {HOME, 4, 198, 418},  {HOME, 6, 18, 178},
      {HOME, 8, 378, 178}, {AWAY, 0, 378, 958}, {AWAY, 2, 18, 958},  {AWAY, 4, 198, 1198}, {AWAY, 6, 378, 1438},
      {AWAY, 8, 18, 1438}, {HOME, 9, 18, -1},   {HOME, -1, -1, 658}, {AWAY, 12, 378, -1},  {HOME, 100, 198, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InDuelCharacterCard::getFixedPosition(c.side, c.index), engine::Vec2(c.x, c.y))
        << c.side << " " << c.index;
  }
  EXPECT_EQ(InDuelVarkeCard::getFixedPosition(HOME), engine::Vec2(558, 722));
  EXPECT_EQ(InDuelVarkeCard::getFixedPosition(AWAY), engine::Vec2(558, 958));
}

TEST_F(InDuelCardTest, CharacterCardIsBuiltFromItsRecord) {
  FieldInfo home = record(HOME, 4, 120);
  home.current_hp = 30;
  // The repeated status is deliberate: three entries must yield two icons, in order of first
  // appearance.
  home.status = {STATUS_ICON_INITIATIVE, STATUS_ICON_CRITICAL_UP, STATUS_ICON_INITIATIVE};
  InDuelCharacterCard card(home);
  engine::Node* sprite = card.getDisplayObject();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(card.getZOrder(), 104);
  EXPECT_EQ(sprite->getPosition(), engine::Vec2(198, 418));
  EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 0));
  EXPECT_EQ(sprite->getRotation(), 0);
  EXPECT_EQ(card.getCardType(), CARD_TYPE_CHARACTER);
  EXPECT_EQ(card.getCurrentLink(), 8u);
  EXPECT_EQ(card.getCurrentColor(), 4u);
  EXPECT_EQ(card.getMaxHp(), 120);
  EXPECT_EQ(card.getCurrentHp(), 30);
  EXPECT_EQ(card.getActiveSkillStatus(), InDuelCard::ACTIVE_SKILL_STATUS_NONE);
  ASSERT_EQ(card.getStatusIconList().size(), 2u);
  EXPECT_EQ(card.getStatusIconList()[0].first, STATUS_ICON_INITIATIVE);
  EXPECT_EQ(card.getStatusIconList()[1].first, STATUS_ICON_CRITICAL_UP);
  // A new card's status icons start hidden; they are shown by update(), which this test does not
  // call.
  for (const auto& icon : card.getStatusIconList()) {
    ASSERT_NE(icon.second, nullptr);
    EXPECT_EQ(icon.second->getLocalZOrder(), InDuelCharacterCard::STATUS_ICON_Z_ORDER);
    EXPECT_FALSE(icon.second->isVisible());
  }
  EXPECT_EQ(card.getHpBar()->getDisplayObject()->getParent(), sprite);
  EXPECT_EQ(card.getHpBar()->getDisplayObject()->getLocalZOrder(), InDuelCharacterCard::HP_BAR_Z_ORDER);
  // A home card carries its order icon, hidden until input opens.
  ASSERT_NE(card.getOrderIcon(), nullptr);
  EXPECT_EQ(card.getOrderIcon()->getLocalZOrder(), InDuelCharacterCard::ORDER_ICON_Z_ORDER);
  EXPECT_FALSE(card.getOrderIcon()->isVisible());
  card.enableInput(true);
  EXPECT_TRUE(card.getOrderIcon()->isVisible());

  FieldInfo away = record(AWAY, 0);
  away.order = 3;
  InDuelCharacterCard awayCard(away);
  // The half turn and the anchor (1, 1) belong together: turned about that corner, the card still
  // extends right and up from its position, as an unturned home card does from (0, 0).
  EXPECT_EQ(awayCard.getDisplayObject()->getRotation(), 180);
  EXPECT_EQ(awayCard.getDisplayObject()->getAnchorPoint(), engine::Vec2(1, 1));
  EXPECT_EQ(awayCard.getDisplayObject()->getPosition(), engine::Vec2(378, 958));
  EXPECT_EQ(awayCard.getOrder(), 3);
  EXPECT_EQ(awayCard.getOrderIcon(), nullptr);
  // Changing side has to undo both the rotation and the anchor. Undoing one alone would draw the
  // card outside its slot.
  awayCard.setSide(HOME);
  EXPECT_EQ(awayCard.getDisplayObject()->getRotation(), 0);
  EXPECT_EQ(awayCard.getDisplayObject()->getAnchorPoint(), engine::Vec2(0, 0));
}

TEST_F(InDuelCardTest, IconsTakeTurnsByTime) {
  FieldInfo f = record(HOME, 0);
  InDuelCharacterCard card(f);
  card.addAttackAreaIcon(ATTACK_AREA_ROW);
  card.addStatusIcon(STATUS_ICON_INITIATIVE);
  // One attack-area icon: 2 s shown, 2 s hidden; one status icon: always shown.
  std::string seen;
  // Steps of 0.5 s are exact in binary, so the sums land precisely on the 2 s limit. The icon is
  // still shown at 2.0 s and first hidden at 2.5 s, which gives four "A" samples, four dots for
  // 2.5 to 4.0 s, then "A" again at 4.5 s.
  for (int i = 0; i < 10; ++i) {
    card.update(0.5f);
    seen += card.getAttackAreaIconList()[0].second->isVisible() ? 'A' : '.';
    seen += card.getStatusIconList()[0].second->isVisible() ? 'S' : '.';
    seen += ' ';
  }
  EXPECT_EQ(seen, "AS AS AS AS .S .S .S .S AS AS ");

  // Two of each: attack-area icons one after the other, then a pause; status icons alternate.
  card.addAttackAreaIcon(ATTACK_AREA_CROSS);
  card.addAttackAreaIcon(ATTACK_AREA_ROW);  // already listed
  card.addStatusIcon(STATUS_ICON_NO_ATTACK);
  // A second card is needed because the first has already advanced 5 s, so its icons would start
  // in the middle of a turn.
  FieldInfo g = record(HOME, 1);
  InDuelCharacterCard fresh(g);
  fresh.addAttackAreaIcon(ATTACK_AREA_ROW);
  fresh.addAttackAreaIcon(ATTACK_AREA_CROSS);
  fresh.addStatusIcon(STATUS_ICON_INITIATIVE);
  fresh.addStatusIcon(STATUS_ICON_NO_ATTACK);
  EXPECT_EQ(card.getAttackAreaIconList().size(), 2u);
  seen.clear();
  // The two lists run on separate cycles. Attack-area icons take 2 s each plus a 2 s pause, a 6 s
  // cycle that restarts in the seventh sample; status icons take 2 s each with no pause, a 4 s
  // cycle that restarts in the fifth.
  for (int i = 0; i < 7; ++i) {
    fresh.update(1.0f);
    for (const auto& icon : fresh.getAttackAreaIconList()) seen += icon.second->isVisible() ? '1' : '0';
    seen += '/';
    for (const auto& icon : fresh.getStatusIconList()) seen += icon.second->isVisible() ? '1' : '0';
    seen += ' ';
  }
  EXPECT_EQ(seen, "10/10 10/10 01/01 01/01 00/10 00/10 10/01 ");

  // Removing keeps the others in order.
  fresh.removeStatusIcon(STATUS_ICON_INITIATIVE);
  // This icon was not added to the card, so removing it must leave the list as it is.
  fresh.removeStatusIcon(STATUS_ICON_COLOR_FULL);
  ASSERT_EQ(fresh.getStatusIconList().size(), 1u);
  EXPECT_EQ(fresh.getStatusIconList()[0].first, STATUS_ICON_NO_ATTACK);
}

TEST_F(InDuelCardTest, OrderChangesOnlyWithInputOrForced) {
  FieldInfo f = record(HOME, 2);
  InDuelCharacterCard card(f);
  // A home card has an icon node even before it has an order; the refused call below must leave
  // this same node in place.
  engine::Node* blank = card.getOrderIcon();
  card.setOrder(5, false);
  EXPECT_EQ(card.getOrder(), InDuelCharacterCard::INVALID_ORDER);
  EXPECT_EQ(card.getOrderIcon(), blank);

  // Forcing sets the order while input is off, but does not reveal the icon: visibility still
  // follows input.
  card.setOrder(5, true);
  EXPECT_EQ(card.getOrder(), 5);
  ASSERT_NE(card.getOrderIcon(), nullptr);
  EXPECT_EQ(frameOf(card.getOrderIcon()), "images/parts/icon/icon_card_number_5.png");
  EXPECT_FALSE(card.getOrderIcon()->isVisible());
  EXPECT_EQ(card.getOrderIcon()->getLocalZOrder(), InDuelCharacterCard::ORDER_ICON_Z_ORDER);

  card.clearOrder();  // input still off
  EXPECT_EQ(card.getOrder(), 5);
  card.enableInput(true);
  // The node is kept to show that setting the same order again does not rebuild the icon.
  engine::Node* five = card.getOrderIcon();
  card.setOrder(5, false);
  EXPECT_EQ(card.getOrderIcon(), five);
  card.setOrder(2, false);
  EXPECT_EQ(frameOf(card.getOrderIcon()), "images/parts/icon/icon_card_number_2.png");
  EXPECT_TRUE(card.getOrderIcon()->isVisible());
  card.clearOrder();
  EXPECT_EQ(card.getOrder(), InDuelCharacterCard::INVALID_ORDER);
  // Only one order icon is ever on the card.
  int orderIcons = 0;
  for (engine::Node* child : card.getDisplayObject()->getChildren()) {
    if (child->getLocalZOrder() == InDuelCharacterCard::ORDER_ICON_Z_ORDER) ++orderIcons;
  }
  EXPECT_LE(orderIcons, 1);
}

// Toggling moves between OFF and ON and needs input; setSkillUsed() moves to USED without needing
// it. USED is final, and a card with status NONE ignores both calls.
TEST_F(InDuelCardTest, ActiveSkillStatusMachine) {
  FieldInfo f = record(HOME, 3);
  SkillCard card(f, InDuelCard::ACTIVE_SKILL_STATUS_OFF);
  ASSERT_NE(card.getSkillIcon(), nullptr);
  EXPECT_EQ(frameOf(card.getSkillIcon()), InDuelCard::SKILL_OFF_FRAME_NAME);
  EXPECT_EQ(card.getSkillIcon()->getPosition(), engine::Vec2(35, 50));

  card.toggleSkillIcon();  // input off
  EXPECT_EQ(card.getActiveSkillStatus(), InDuelCard::ACTIVE_SKILL_STATUS_OFF);
  card.enableInput(true);
  card.toggleSkillIcon();
  EXPECT_TRUE(card.isSkillActive());
  EXPECT_EQ(frameOf(card.getSkillIcon()), InDuelCard::SKILL_ON_FRAME_NAME);
  EXPECT_EQ(card.getSkillIcon()->getLocalZOrder(), InDuelCard::SKILL_ICON_Z_ORDER);
  card.toggleSkillIcon();
  EXPECT_EQ(card.getActiveSkillStatus(), InDuelCard::ACTIVE_SKILL_STATUS_OFF);
  // Leaves the skill ON, so the step to USED starts from an active skill.
  card.toggleSkillIcon();

  // Used: the icon changes and keeps its visibility; nothing toggles it afterwards.
  card.enableInput(false);
  card.setSkillUsed();
  EXPECT_EQ(card.getActiveSkillStatus(), InDuelCard::ACTIVE_SKILL_STATUS_USED);
  EXPECT_EQ(frameOf(card.getSkillIcon()), InDuelCard::SKILL_USED_FRAME_NAME);
  EXPECT_FALSE(card.getSkillIcon()->isVisible());
  card.enableInput(true);
  card.toggleSkillIcon();
  card.setSkillUsed();
  EXPECT_EQ(card.getActiveSkillStatus(), InDuelCard::ACTIVE_SKILL_STATUS_USED);
  int icons = 0;
  for (engine::Node* child : card.getDisplayObject()->getChildren()) {
    if (child->getLocalZOrder() == InDuelCard::SKILL_ICON_Z_ORDER) ++icons;
  }
  EXPECT_EQ(icons, 1);

  // Without an active skill nothing moves.
  FieldInfo g = record(HOME, 5);
  // The plain card has no skill icon at all, so both calls must also cope with a null icon.
  InDuelCharacterCard plain(g);
  plain.enableInput(true);
  plain.toggleSkillIcon();
  plain.setSkillUsed();
  EXPECT_EQ(plain.getActiveSkillStatus(), InDuelCard::ACTIVE_SKILL_STATUS_NONE);
  EXPECT_EQ(plain.getSkillIcon(), nullptr);
}

TEST_F(InDuelCardTest, PressMarkerDarknessAndTapAreas) {
  FieldInfo f = record(HOME, 0);
  auto owner = std::make_unique<InDuelCharacterCard>(f);
  InDuelCharacterCard* card = owner.get();
  EXPECT_EQ(card->getDisplayObject()->getContentSize(), engine::Size(CARD_WIDTH, CARD_HEIGHT));
  card->setPress(true);
  // The second press must not add a second marker, which would remain on the card after a single
  // release.
  card->setPress(true);
  EXPECT_TRUE(card->isPressed());
  int markers = 0;
  for (engine::Node* child : card->getDisplayObject()->getChildren()) {
    if (frameOf(child) == InDuelCard::CARD_MARKER_FRAME_NAME) {
      ++markers;
      // The marker starts 13 units left of and below the card's corner, so it reaches beyond the
      // card's edge.
      EXPECT_EQ(child->getPosition(), engine::Vec2(-13, -13));
      EXPECT_EQ(child->getAnchorPoint(), engine::Vec2(0, 0));
    }
  }
  EXPECT_EQ(markers, 1);
  card->setPress(false);
  EXPECT_FALSE(card->isPressed());
  for (engine::Node* child : card->getDisplayObject()->getChildren()) {
    EXPECT_NE(frameOf(child), InDuelCard::CARD_MARKER_FRAME_NAME);
  }

  card->setDark(true);
  EXPECT_EQ(card->getDisplayObject()->getColor(), engine::Color3B(128, 128, 128));
  // White is the neutral tint: it multiplies the texture's colours by one, while 128 roughly
  // halves them.
  card->setDark(false);
  EXPECT_EQ(card->getDisplayObject()->getColor(), engine::Color3B(255, 255, 255));

  // The card spans (18, 658) to (178, 878), bounds included; the upper half starts at 768.
  const struct {
    float x, y;
    bool in;
    int area;
  } taps[] = {{18, 658, true, 2},  {178, 878, true, 1},    {100, 767.9f, true, 2},
              {100, 768, true, 1}, {17.9f, 700, false, 0}, {100, 878.1f, false, 0}};
  for (const auto& t : taps) {
    EXPECT_EQ(card->isInCard(engine::Vec2(t.x, t.y)), t.in) << t.x << "," << t.y;
    EXPECT_EQ(card->getTapArea(engine::Vec2(t.x, t.y)), t.area) << t.x << "," << t.y;
  }
}

TEST_F(InDuelCardTest, SkillsBringTheirAttackAreaIcons) {
  FieldInfo f = record(AWAY, 7);
  InDuelCharacterCard card(f);
  const struct {
    int skillId;
    AttackArea area;
  } cases[] = {{12500, ATTACK_AREA_COLUMN}, {12600, ATTACK_AREA_ROW}, {12700, ATTACK_AREA_CROSS}};
  // The icons follow the order in which the skills are added. Skill 999 brings no attack-area
  // icon, so four skills leave three icons.
  for (const auto& c : cases) card.addSkill(new SkillData(c.skillId, SkillData::SKILL_TYPE_CONTINUOUS, 0, "area"));
  card.addSkill(new SkillData(999, SkillData::SKILL_TYPE_AUTO, 0, "other"));
  ASSERT_EQ(card.getAttackAreaIconList().size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(card.getAttackAreaIconList()[i].first, cases[i].area);
  EXPECT_EQ(card.getAttackAreaIconList()[0].second->getLocalZOrder(), InDuelCharacterCard::ATTACK_AREA_ICON_Z_ORDER);

  // The argument is a new object with the same id, so the card cannot be matching skills by
  // pointer. Column and cross remain, and cross moves up to index 1.
  card.removeSkill(new SkillData(12600, SkillData::SKILL_TYPE_CONTINUOUS, 0, "area"));
  ASSERT_EQ(card.getAttackAreaIconList().size(), 2u);
  EXPECT_EQ(card.getAttackAreaIconList()[1].first, ATTACK_AREA_CROSS);
}

TEST_F(InDuelCardTest, HpBarWidthAndFrame) {
  // The width is the share of the maximum on a scale of 100, held between 0 and 100: 20 of 80
  // gives 25, 150 of 100 stays at 100 and -5 gives 0. A maximum of 0 gives 0 instead of dividing
  // by it.
  const struct {
    int max, hp;
    float width;
  } widths[] = {{100, 100, 100}, {100, 0, 0}, {100, 25, 25},   {80, 20, 25},
                {0, 0, 0},       {0, 10, 0},  {100, 150, 100}, {100, -5, 0}};
  for (const auto& w : widths) {
    HpBar bar(0, w.max);
    EXPECT_FLOAT_EQ(bar.getShownWidth(), w.max > 0 ? BAR_WIDTH : 0.0f) << "starts at the maximum " << w.max;
    bar.setCurrentHp(w.hp);
    // Only the drawn width is limited; the HP value itself is kept as given, even 150 of 100 or
    // -5.
    EXPECT_EQ(bar.getCurrentHp(), w.hp);
    EXPECT_FLOAT_EQ(bar.getShownWidth(), w.width) << w.max << " " << w.hp;
  }

  HpBar bar(0, 200);
  bar.setCurrentHp(50);
  engine::Sprite* frame = bar.getDisplayObject();
  EXPECT_EQ(frame->getPosition(), engine::Vec2(4, 2));
  ASSERT_EQ(frame->getChildren().size(), 1u);
  auto* clip = dynamic_cast<engine::ClippingNode*>(frame->getChildren()[0]);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->getPosition(), engine::Vec2(32, 3));
  auto* stencil = dynamic_cast<engine::DrawNode*>(clip->getStencil());
  ASSERT_NE(stencil, nullptr);
  // The bar was first drawn full and then at 50 of 200. A single polygon shows that the old shape
  // was cleared; otherwise the stencil would still let the full width through. Point 2 is the far
  // corner, at x = 100 * 50 / 200 = 25.
  ASSERT_EQ(stencil->getPrimitives().size(), 1u);
  const auto& polygon = stencil->getPrimitives()[0].points;
  ASSERT_EQ(polygon.size(), 4u);
  EXPECT_FLOAT_EQ(polygon[2].x, 25.0f);
  EXPECT_FLOAT_EQ(polygon[2].y, 10.0f);

  // Among the bits 4, 2 and 1, the highest one set picks the frame: 7 is red although it has all
  // three, and 3 is green. Neither 0 nor 8 has any of them, so both get the plain frame.
  const struct {
    unsigned colour;
    const char* frame;
  } frames[] = {{4, HpBar::FRAME_RED_FRAME_NAME},   {7, HpBar::FRAME_RED_FRAME_NAME},
                {2, HpBar::FRAME_GREEN_FRAME_NAME}, {3, HpBar::FRAME_GREEN_FRAME_NAME},
                {1, HpBar::FRAME_BLUE_FRAME_NAME},  {0, HpBar::FRAME_FRAME_NAME},
                {8, HpBar::FRAME_FRAME_NAME}};
  for (const auto& f : frames) EXPECT_EQ(HpBar(f.colour, 10).getDisplayObject()->getResourceName(), f.frame);
}

TEST_F(InDuelCardTest, VarkeCardOpensInPlace) {
  FieldInfo f = record(HOME, DUEL_VARKE_INDEX);
  f.is_open = 0;
  InDuelVarkeCard card(f);
  EXPECT_EQ(card.getZOrder(), 200);
  EXPECT_FALSE(card.isOpen());
  EXPECT_EQ(frameOf(card.getDisplayObject()), InDuelVarkeCard::BLANK_FRAME_NAME);
  EXPECT_EQ(card.getDisplayObject()->getPosition(), engine::Vec2(558, 722));

  // The card needs a parent here, because opening swaps its display node and must put the new one
  // in the same place. The retain holds the field until the release at the end of the test, after
  // its last use.
  engine::Node* field = engine::Node::create();
  field->retain();
  field->addChild(card.getDisplayObject(), card.getZOrder());
  // Pressed before opening to show that the swap also resets the pressed state.
  card.setPress(true);
  engine::Node* before = card.getDisplayObject();
  card.setOpen(true);
  EXPECT_TRUE(card.isOpen());
  EXPECT_NE(card.getDisplayObject(), before);
  EXPECT_EQ(card.getDisplayObject()->getParent(), field);
  EXPECT_EQ(card.getDisplayObject()->getLocalZOrder(), 200);
  EXPECT_EQ(card.getDisplayObject()->getPosition(), engine::Vec2(558, 722));
  EXPECT_EQ(field->getChildrenCount(), 1);
  EXPECT_FALSE(card.isPressed());
  // Opening an open card must not attach another node.
  card.setOpen(true);
  EXPECT_EQ(field->getChildrenCount(), 1);

  // With is_open set in the record, the card is already open once constructed, without a call to
  // setOpen().
  FieldInfo a = record(AWAY, DUEL_VARKE_INDEX);
  a.is_open = 1;
  InDuelVarkeCard away(a);
  EXPECT_TRUE(away.isOpen());
  EXPECT_EQ(away.getDisplayObject()->getRotation(), 180);
  EXPECT_EQ(away.getDisplayObject()->getPosition(), engine::Vec2(558, 958));
  away.setPress(true);
  ASSERT_TRUE(away.isPressed());
  for (engine::Node* child : away.getDisplayObject()->getChildren()) {
    if (frameOf(child) != InDuelCard::CARD_MARKER_FRAME_NAME) continue;
    EXPECT_EQ(child->getRotation(), 90);
    EXPECT_EQ(child->getAnchorPoint(), engine::Vec2(1, 0));
  }
  field->release();
}

}  // namespace
