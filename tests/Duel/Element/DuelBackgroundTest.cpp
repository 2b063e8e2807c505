#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/ProcessManager.h"
#include "Duel/Element/DuelBackground.h"
#include "Duel/Process/DelayAddCardProcess.h"
#include "Duel/DuelScreenFixture.h"
#include "Engine/Layer.h"

namespace {

const DuelSide HOME = DUEL_SIDE_HOME;
const DuelSide AWAY = DUEL_SIDE_AWAY;
constexpr float kDt = 0.125f;

// A card whose active-skill status the test sets (the status comes from skills in the database).
class SkillCard : public InDuelCharacterCard {
 public:
  SkillCard(FieldInfo& record, ActiveSkillStatus status) : InDuelCharacterCard(record) {
    setActiveSkillStatus(status);
    replaceSkillIcon(false);
  }
};

// Screen points on home slot 0 (field (18, 658), 160 x 220) while the field rests at y -352.
const engine::Vec2 kUpper(98, 480);
const engine::Vec2 kLower(98, 350);

class DuelBackgroundTest : public DuelScreenTest {
 protected:
  void SetUp() override {
    DuelScreenTest::SetUp();
    scene->addChild(field.getDisplayObject());
  }
  void TearDown() override {
    field.clearCard();
    DuelScreenTest::TearDown();
  }
  InDuelCharacterCard* add(DuelSide side, int index) {
    FieldInfo f = record(side, index);
    field.addCard(f);
    return field.getCharacterCard(side, index);
  }
  // A touch at `from` held for `frames` frames (kDt each) while moving to `to`, then released there.
  void touch(const engine::Vec2& from, const engine::Vec2& to, int frames) {
    for (int i = 0; i <= frames; ++i) {
      const float t = frames == 0 ? 1.0f : static_cast<float>(i) / frames;
      InputInfo in = feed.next(true, from + (to - from) * t);
      field.processInput(&in);
      field.update(kDt);
    }
    InputInfo up = feed.next(false, to);
    field.processInput(&up);
    field.update(kDt);
  }
  void tap(const engine::Vec2& at) { touch(at, at, 0); }

  DuelBackground field;
  TouchFeed feed;
  EventLog events;
};

TEST_F(DuelBackgroundTest, StartsAtRestWithoutInput) {
  engine::Layer* layer = field.getLayer();
  EXPECT_EQ(layer->getPosition(), engine::Vec2(0, -352));
  EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0, 0));
  EXPECT_EQ(field.getZOrder(), 10);
  EXPECT_FALSE(field.isInputEnabled());
  InDuelCharacterCard* card = add(HOME, 0);
  tap(kUpper);
  EXPECT_EQ(card->getOrder(), -1);
  EXPECT_EQ(layer->getPositionY(), -352);
}

TEST_F(DuelBackgroundTest, TapsOnTheUpperHalfGiveAndTakeTheNextOrder) {
  InDuelCharacterCard* first = add(HOME, 0);
  InDuelCharacterCard* second = add(HOME, 1);
  field.enableInput(true, true);

  tap(kUpper);
  EXPECT_EQ(first->getOrder(), 1);
  EXPECT_EQ(takeSounds(), Sounds{"se_001"});
  EXPECT_TRUE(events.take().empty());

  tap(kUpper);
  EXPECT_EQ(first->getOrder(), -1);
  EXPECT_EQ(takeSounds(), Sounds{"se_002"});
  EXPECT_EQ(events.take(), (std::vector<std::string>{"ClearOrderEvent"}));

  // The second card gets 1 and the first then 2; with every card ordered the field says so.
  tap(kUpper + engine::Vec2(180, 0));
  EXPECT_EQ(second->getOrder(), 1);
  tap(kUpper);
  EXPECT_EQ(first->getOrder(), 2);
  EXPECT_EQ(takeSounds(), (Sounds{"se_001", "se_001"}));
  EXPECT_EQ(events.take(), (std::vector<std::string>{"FillCardOrderEvent"}));
  EXPECT_FALSE(first->isPressed());
}

TEST_F(DuelBackgroundTest, DragsHoldsAndOtherTaps) {
  struct Case {
    const char* what;
    engine::Vec2 from, to;
    int frames;  // of 0.125 s while touching; the release comes one frame later
    int order;   // the home card's order afterwards
    std::vector<std::string> events;
    Sounds sounds;
  };
  const Case cases[] = {
      // The one home card ordered: every home card has its order.
      {"a tap", kUpper, kUpper, 0, 1, {"FillCardOrderEvent"}, {"se_001"}},
      {"moved exactly 30", kUpper, kUpper + engine::Vec2(30, 0), 3, 1, {"FillCardOrderEvent"}, {"se_001"}},
      {"moved 31: a drag", kUpper, kUpper + engine::Vec2(31, 0), 3, -1, {}, {}},
      {"released after 0.5 s: a tap", kUpper, kUpper, 3, 1, {"FillCardOrderEvent"}, {"se_001"}},
      {"released after 0.625 s: the detail", kUpper, kUpper, 4, -1, {"OpenCardDetailEvent"}, {}},
      {"held long: the detail once", kUpper, kUpper, 20, -1, {"OpenCardDetailEvent"}, {}},
      {"the lower half of a card without a skill", kLower, kLower, 0, -1, {}, {}},
      {"the away side", engine::Vec2(458, 716), engine::Vec2(458, 716), 0, -1, {}, {}},
      {"beside the cards", engine::Vec2(620, 480), engine::Vec2(620, 480), 0, -1, {}, {}},
  };
  for (const Case& c : cases) {
    field.clearCard();
    field.getLayer()->setPositionY(-352);
    InDuelCharacterCard* card = add(HOME, 0);
    add(AWAY, 0);
    field.enableInput(true, true);
    touch(c.from, c.to, c.frames);
    EXPECT_EQ(card->getOrder(), c.order) << c.what;
    EXPECT_EQ(events.take(), c.events) << c.what;
    EXPECT_EQ(takeSounds(), c.sounds) << c.what;
    EXPECT_FALSE(card->isPressed()) << c.what;
  }
  ASSERT_EQ(events.detail.size(), 2u);
}

TEST_F(DuelBackgroundTest, HeldCardIsPressedUntilReleased) {
  InDuelCharacterCard* card = add(HOME, 0);
  field.enableInput(true, true);
  InputInfo down = feed.next(true, kUpper);
  field.processInput(&down);
  EXPECT_TRUE(card->isPressed());
  InputInfo away = feed.next(true, kUpper + engine::Vec2(0, 40));
  field.processInput(&away);
  EXPECT_FALSE(card->isPressed());
}

TEST_F(DuelBackgroundTest, LowerHalfAndVarkeCardsSwitchTheSkill) {
  FieldInfo f = record(HOME, 0);
  field.setCard(0, new SkillCard(f, InDuelCard::ACTIVE_SKILL_STATUS_OFF));
  InDuelCharacterCard* card = field.getCharacterCard(HOME, 0);
  field.getLayer()->addChild(card->getDisplayObject());
  field.enableInput(true, true);
  tap(kLower);
  EXPECT_TRUE(card->isSkillActive());
  EXPECT_EQ(card->getOrder(), -1);
  tap(kLower);
  EXPECT_FALSE(card->isSkillActive());
  EXPECT_EQ(takeSounds(), (Sounds{"se_001", "se_002"}));

  // A used skill does not switch: no sound.
  FieldInfo used = record(HOME, 1);
  field.setCard(1, new SkillCard(used, InDuelCard::ACTIVE_SKILL_STATUS_USED));
  tap(kLower + engine::Vec2(180, 0));
  EXPECT_TRUE(takeSounds().empty());
}

TEST_F(DuelBackgroundTest, DraggingScrollsWithinItsBounds) {
  field.enableInput(true, false);
  struct Case {
    float dy;
    float y;
  } cases[] = {{100, -252}, {400, 0}, {-300, -300}, {-600, -704}, {352, -352}};
  float y = -352;
  for (const Case& c : cases) {
    field.getLayer()->setPositionY(y);
    touch(engine::Vec2(320, 500), engine::Vec2(320, 500 + c.dy), 10);
    EXPECT_FLOAT_EQ(field.getLayer()->getPositionY(), c.y) << c.dy;
    y = field.getLayer()->getPositionY();
  }
  // A release ends the drag: the next frame's finger elsewhere does not scroll.
  InputInfo idle = feed.next(false, engine::Vec2(320, 100));
  field.processInput(&idle);
  EXPECT_FLOAT_EQ(field.getLayer()->getPositionY(), y);
}

TEST_F(DuelBackgroundTest, SlotsAddMoveSwapAndDelete) {
  InDuelCharacterCard* a = add(HOME, 0);
  InDuelCharacterCard* b = add(AWAY, 4);
  FieldInfo v = record(HOME, 100);
  field.addCard(v);
  ASSERT_NE(field.getVarkeCard(HOME), nullptr);
  EXPECT_EQ(field.getLayer()->getChildrenCount(), 4);  // the picture and three cards

  // Adding to a taken slot replaces the card there.
  InDuelCharacterCard* a2 = add(HOME, 0);
  EXPECT_NE(a2, nullptr);
  EXPECT_EQ(field.getLayer()->getChildrenCount(), 4);
  a = a2;

  field.swapCard({HOME, 0}, {AWAY, 4});
  EXPECT_EQ(field.getCharacterCard(HOME, 0), b);
  EXPECT_EQ(field.getCharacterCard(AWAY, 4), a);
  EXPECT_EQ(a->getSide(), AWAY);
  EXPECT_EQ(b->getSide(), HOME);

  // From an empty slot only the destination is cleared; the side's Varke card stays put.
  field.moveCard({HOME, 5}, {HOME, 0});
  EXPECT_FALSE(field.isCharacterCardExist(HOME, 0));
  EXPECT_TRUE(field.isVarkeCardExist(HOME));
  field.moveCard({AWAY, 4}, {HOME, 2});
  EXPECT_EQ(field.getCharacterCard(HOME, 2), a);
  EXPECT_EQ(a->getSide(), HOME);
  // The away side lost its last card: its map is gone.
  EXPECT_EQ(field.getCharacterCards().count(AWAY), 0u);

  field.deleteCard(HOME, 100);
  EXPECT_FALSE(field.isVarkeCardExist(HOME));
  field.deleteCard(HOME, 7);  // empty: nothing
  InDuelCharacterCard* taken = field.removeCharacterCard(HOME, 2);
  EXPECT_EQ(taken, a);
  EXPECT_EQ(a->getDisplayObject()->getParent(), field.getLayer());
  field.setCard(2, taken);
  EXPECT_EQ(field.getCharacterCard(HOME, 2), a);
  field.clearCard();
  EXPECT_EQ(field.getLayer()->getChildrenCount(), 1);
}

TEST_F(DuelBackgroundTest, OrdersNextAllAndSorted) {
  InDuelCharacterCard* cards[4];
  for (int i = 0; i < 4; ++i) cards[i] = add(HOME, i);
  EXPECT_EQ(field.getNextOrder(HOME), 1);
  EXPECT_FALSE(field.isSetAllOrder(HOME));
  EXPECT_TRUE(field.isSetAllOrder(AWAY));  // no cards
  EXPECT_EQ(field.getNextOrder(AWAY), 1);
  cards[0]->setOrder(2, true);
  cards[1]->setOrder(5, true);
  cards[2]->setOrder(7, true);
  EXPECT_EQ(field.getNextOrder(HOME), 1);
  cards[3]->setOrder(1, true);
  EXPECT_EQ(field.getNextOrder(HOME), 3);
  EXPECT_TRUE(field.isSetAllOrder(HOME));
  field.sortOrder(HOME);
  EXPECT_EQ(cards[3]->getOrder(), 1);
  EXPECT_EQ(cards[0]->getOrder(), 2);
  EXPECT_EQ(cards[1]->getOrder(), 3);
  EXPECT_EQ(cards[2]->getOrder(), 4);
  EXPECT_EQ(field.getNextOrder(HOME), 5);
  // Input off: clearing changes nothing; on: every order goes.
  field.clearOrder(HOME);
  EXPECT_EQ(cards[0]->getOrder(), 2);
  field.enableInput(true, true);
  field.clearOrder(HOME);
  for (auto* card : cards) EXPECT_EQ(card->getOrder(), -1);
}

TEST_F(DuelBackgroundTest, DelayedAddPutsCopiesOfTheRecordsOnTheField) {
  ProcessManager manager;
  manager.attachProcess(new DelayAddCardProcess(&field, {record(HOME, 3), record(AWAY, 100)}, 0.2f));
  manager.updateProcess(kDt);
  manager.updateProcess(kDt);
  EXPECT_FALSE(field.isCharacterCardExist(HOME, 3));
  manager.updateProcess(kDt);
  EXPECT_TRUE(field.isCharacterCardExist(HOME, 3));
  EXPECT_TRUE(field.isVarkeCardExist(AWAY));
  EXPECT_EQ(field.getCharacterCard(HOME, 3)->getDisplayObject()->getParent(), field.getLayer());
}

// A new turn's field: a card still in its slot keeps its node and shows the turn's HP, status icons, order
// and place, whatever the turn's processes left on it; a slot holding another card gets a new node, and a
// card the field no longer lists leaves.
TEST_F(DuelBackgroundTest, ANewTurnsFieldKeepsTheCardsStillThereAndShowsTheirState) {
  std::vector<FieldInfo> first = {record(HOME, 0), record(HOME, 1), record(AWAY, 2), record(HOME, 100)};
  first[2].card_id = 7;
  field.setField(first);
  InDuelCharacterCard* kept = field.getCharacterCard(HOME, 0);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(field.getCharacterCard(HOME, 1), nullptr);
  ASSERT_NE(field.getCharacterCard(AWAY, 2), nullptr);
  ASSERT_NE(field.getVarkeCard(HOME), nullptr);
  engine::Node* node = kept->getDisplayObject();
  node->setTag(501);
  field.getCharacterCard(HOME, 1)->getDisplayObject()->setTag(502);
  field.getCharacterCard(AWAY, 2)->getDisplayObject()->setTag(503);
  field.getVarkeCard(HOME)->getDisplayObject()->setTag(504);
  // The turn: an attack left the card off its place, pressed and dark; a card came in small and hidden;
  // a status icon came; card 1 moved to slot 4.
  node->setPosition(300, 300);
  node->setScale(0.5f);
  node->setVisible(false);
  kept->setPress(true);
  kept->setDark(true);
  kept->addStatusIcon(static_cast<StatusIconType>(10));
  field.moveCard({HOME, 1}, {HOME, 4});

  std::vector<FieldInfo> second = {record(HOME, 0), record(HOME, 4), record(AWAY, 2), record(HOME, 100)};
  second[0].current_hp = 40;
  second[0].status = {20, 100};
  second[0].order = 2;
  second[2].card_id = 8;
  field.setField(second);

  ASSERT_EQ(field.getCharacterCard(HOME, 0), kept);
  EXPECT_EQ(node->getTag(), 501);
  EXPECT_EQ(kept->getCurrentHp(), 40);
  ASSERT_EQ(kept->getStatusIconList().size(), 2u);
  EXPECT_EQ(kept->getStatusIconList()[0].first, 20);
  EXPECT_EQ(kept->getStatusIconList()[1].first, 100);
  EXPECT_EQ(kept->getOrder(), 2);
  EXPECT_EQ(node->getPosition(), engine::Vec2(18, 658));
  EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
  EXPECT_TRUE(node->isVisible());
  EXPECT_FALSE(kept->isPressed());
  EXPECT_EQ(node->getColor(), engine::Color3B(255, 255, 255));
  EXPECT_EQ(node->getLocalZOrder(), 100);
  EXPECT_FALSE(kept->isInputEnabled());

  InDuelCharacterCard* moved = field.getCharacterCard(HOME, 4);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->getDisplayObject()->getTag(), 502);
  EXPECT_EQ(moved->getDisplayObject()->getPosition(), engine::Vec2(198, 418));
  EXPECT_EQ(moved->getDisplayObject()->getLocalZOrder(), 104);
  EXPECT_FALSE(field.isCharacterCardExist(HOME, 1));

  InDuelCharacterCard* other = field.getCharacterCard(AWAY, 2);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other->getDisplayObject()->getTag(), 503);
  EXPECT_EQ(other->getCard()->getCardId(), 8);
  EXPECT_EQ(other->getDisplayObject()->getName(), "AwayCard");
  EXPECT_EQ(field.getVarkeCard(HOME)->getDisplayObject()->getTag(), 504);
  EXPECT_EQ(field.getLayer()->getChildrenCount(), 5);  // the picture and four cards

  // A record of the same slot's card at another level is another card: built anew.
  second[0].current_level = 4;
  second.pop_back();
  field.setField(second);
  ASSERT_NE(field.getCharacterCard(HOME, 0), nullptr);
  EXPECT_NE(field.getCharacterCard(HOME, 0)->getDisplayObject()->getTag(), 501);
  EXPECT_EQ(field.getCharacterCard(HOME, 0)->getCurrentHp(), 40);
  EXPECT_FALSE(field.isVarkeCardExist(HOME));
  EXPECT_EQ(field.getLayer()->getChildrenCount(), 4);
}

TEST_F(DuelBackgroundTest, RecordsThatFitNoSlotOfTheirKindAreRefused) {
  FieldInfo v = record(HOME, 100);
  field.addCard(v);
  InDuelVarkeCard* varke = field.getVarkeCard(HOME);
  ASSERT_NE(varke, nullptr);
  struct Case {
    int index;
    int type;
  };
  // A Varke record out of slot 100, character records at 100 and out of 0..8.
  for (const Case& c : {Case{5, 2}, Case{-1, 2}, Case{100, 1}, Case{9, 1}, Case{-1, 1}, Case{2147483647, 1}}) {
    FieldInfo f = record(HOME, 0);
    f.index = c.index;
    f.type = c.type;
    field.addCard(f);
    EXPECT_EQ(field.getVarkeCard(HOME), varke) << c.index << " " << c.type;
    EXPECT_EQ(field.getLayer()->getChildrenCount(), 2) << c.index << " " << c.type;  // the picture and the card
  }
  EXPECT_EQ(field.getCharacterCards().count(HOME), 0u);
  // A card built on its own from such an index still gets a z order above the field's cards.
  FieldInfo far = record(AWAY, 2147483647);
  InDuelCharacterCard alone(far);
  EXPECT_EQ(alone.getZOrder(), 2147483647);
  FieldInfo near = record(AWAY, 2147483547);
  InDuelCharacterCard edge(near);
  EXPECT_EQ(edge.getZOrder(), 2147483647);
  FieldInfo slot8 = record(AWAY, 8);
  InDuelCharacterCard eight(slot8);
  EXPECT_EQ(eight.getZOrder(), 108);
}

TEST_F(DuelBackgroundTest, ManyRecordsBuildOnlyTheLastOfEachSlot) {
  std::vector<FieldInfo> records;
  for (int i = 0; i < 20000; ++i) {
    const int index = i % 12 == 9 ? DUEL_VARKE_INDEX : i % 12 == 10 ? 1000 + i : i % 12;  // 11: a slot 11, refused
    FieldInfo f = record((i / 12) % 2 ? AWAY : HOME, index);
    f.base_max_hp = f.current_max_hp = f.current_hp = i + 1;
    records.push_back(f);
  }
  field.addCards(records);
  // Nine character slots and the Varke card on each side, over the picture.
  EXPECT_EQ(field.getLayer()->getChildrenCount(), 1 + 2 * 10);
  // The last record of home slot 0 is number 19993 (i = 19992).
  ASSERT_NE(field.getCharacterCard(HOME, 0), nullptr);
  EXPECT_EQ(field.getCharacterCard(HOME, 0)->getCurrentHp(), 19993);
  ASSERT_NE(field.getCharacterCard(AWAY, 7), nullptr);
  EXPECT_EQ(field.getCharacterCard(AWAY, 7)->getCurrentHp(), 19988);
}

}  // namespace
