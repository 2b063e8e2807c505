/*
 * Steps card animations and delayed changes through a ProcessManager by hand and checks the cards
 * after a known number of frames. The fixture owns the cards and hangs their display objects under
 * one field node, while processes are handed to the manager. The first update of a process only
 * starts it and adds no time, so expected values lag one frame behind the number of updates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "Core/ProcessManager.h"
#include "Core/SoundManager.h"
#include "Duel/Process/AttackProcess.h"
#include "Duel/Process/DelayChangeLinkIconProcess.h"
#include "Duel/Process/DelayChangeRangeProcess.h"
#include "Duel/Process/DelayChangeSkillProcess.h"
#include "Duel/Process/DelayChangeStatusIconProcess.h"
#include "Duel/Process/DelayExitCardProcess.h"
#include "Duel/Process/DelayHpChangeProcess.h"
#include "Duel/Process/MoveCardProcess.h"
#include "Duel/Process/PutCardProcess.h"
#include "Duel/Process/SwapCardProcess.h"
#include "GameData/SkillData.h"

namespace {

const DuelSide HOME = DUEL_SIDE_HOME;
const DuelSide AWAY = DUEL_SIDE_AWAY;
// A quarter is exact in binary floating point, so four steps make exactly 1.0 and positions can be
// compared for equality. Steps of 0.3 are used where the end should be overshot.
constexpr float kDt = 0.25f;

// Target for the completion callbacks; it counts calls, so a callback that fires twice is noticed
// too.
struct Done {
  int calls = 0;
  void hit() { ++calls; }
};

class CardProcessTest : public CardTestBase {
 protected:
  void SetUp() override {
    CardTestBase::SetUp();
    field = engine::Node::create();
    // Paired with the release in TearDown, so the node stays valid for the whole test.
    field->retain();
  }
  void TearDown() override {
    // The cards have to go while the field and the engine still exist. Left to the member's
    // destructor, they would be destroyed after the engine was shut down.
    cards.clear();
    field->release();
    SoundManager::destroyInstance();
    CardTestBase::TearDown();
  }
  // Creates a card on its slot and adds it to the field with its own z order. The returned pointer
  // stays valid while more cards are added, because the vector holds unique_ptrs, but not beyond
  // cards.clear().
  InDuelCharacterCard* card(DuelSide side, int index) {
    FieldInfo f = record(side, index);
    cards.push_back(std::make_unique<InDuelCharacterCard>(f));
    InDuelCharacterCard* c = cards.back().get();
    field->addChild(c->getDisplayObject(), c->getZOrder());
    return c;
  }
  void run(int frames, float dt = kDt) {
    for (int i = 0; i < frames; ++i) manager.updateProcess(dt);
  }
  static engine::Vec2 pos(InDuelCard* c) { return c->getDisplayObject()->getPosition(); }

  engine::Node* field = nullptr;
  std::vector<std::unique_ptr<InDuelCharacterCard>> cards;
  ProcessManager manager;
  Done done;
};

// Follows a move of (+200, -400) over one second. After the starting frame, a step of 0.25 gives
// (18 + 50, 658 - 100) = (68, 558).
TEST_F(CardProcessTest, MoveEndsExactlyOnItsTarget) {
  InDuelCharacterCard* c = card(HOME, 0);  // (18, 658)
  auto* move = new MoveCardProcess(c, engine::Vec2(218, 258), 1.0f);
  move->setCallback(MakeDelegate(&done, &Done::hit));
  manager.attachProcess(move);
  run(1);
  EXPECT_EQ(pos(c), engine::Vec2(18, 658));
  run(1);
  EXPECT_EQ(pos(c), engine::Vec2(68, 558));
  // Elapsed time is now 0.25 + 0.6 = 0.85, so the move is still running.
  run(2, 0.3f);
  EXPECT_EQ(done.calls, 0);
  // This step reaches 1.15, past the duration, and the card must still stop exactly on the target.
  run(1, 0.3f);
  EXPECT_EQ(pos(c), engine::Vec2(218, 258));
  EXPECT_EQ(done.calls, 1);
}

// While they move, both cards are raised by 100 in z order, from 100 and 102 to 200 and 202.
// Afterwards each has its own z order back, although it now stands in the other's place.
TEST_F(CardProcessTest, SwapExchangesPlacesAndRestoresTheZOrders) {
  // 0.25 lands exactly on the end, 0.3 and 0.7 overshoot it, and 2.0 covers the whole swap in one
  // step.
  for (float dt : {0.25f, 0.3f, 0.7f, 2.0f}) {
    cards.clear();
    InDuelCharacterCard* a = card(HOME, 0);  // (18, 658), z 100
    InDuelCharacterCard* b = card(HOME, 2);  // (378, 658), z 102
    manager.attachProcess(new SwapCardProcess(a, b, 1.0f));
    run(1, dt);
    EXPECT_EQ(a->getZOrder(), 200);
    EXPECT_EQ(b->getDisplayObject()->getLocalZOrder(), 202);
    // With a step of 2.0 the second update would already finish the swap, so there is no halfway
    // point to look at.
    if (dt < 1.0f) {
      run(1, dt);
      // Half a circle counter-clockwise around (198, 658): the first card dips below, the second rises.
      EXPECT_LT(pos(a).y, 658);
      EXPECT_GT(pos(b).y, 658);
    }
    run(8, dt);
    EXPECT_EQ(manager.getProcessCount(), 0) << dt;
    EXPECT_EQ(pos(a), engine::Vec2(378, 658)) << dt;
    EXPECT_EQ(pos(b), engine::Vec2(18, 658)) << dt;
    EXPECT_EQ(a->getZOrder(), 100);
    EXPECT_EQ(b->getZOrder(), 102);
    EXPECT_EQ(a->getDisplayObject()->getLocalZOrder(), 100);
  }
}

// The card starts off its slot and slides onto it while shrinking from 1.5 to 1.0. For home the
// start is 50 to the right and 200 below, (248, 218) for the slot (198, 418); for away both
// offsets are reversed.
TEST_F(CardProcessTest, PutComesDownOntoTheSlotForBothSides) {
  const struct {
    DuelSide side;
    int index;
    engine::Vec2 slot;
    std::vector<engine::Vec2> path;
  } cases[] = {
      {HOME, 4, {198, 418}, {{248, 218}, {235.5f, 268}, {223, 318}, {210.5f, 368}}},
      {AWAY, 4, {198, 1198}, {{148, 1398}, {160.5f, 1348}, {173, 1298}, {185.5f, 1248}}},
  };
  SoundManager* sound = SoundManager::getInstance();
  for (const auto& c : cases) {
    InDuelCharacterCard* put = card(c.side, c.index);
    engine::Node* node = put->getDisplayObject();
    auto* process = new PutCardProcess(put, 1.0f);
    process->setCallback(MakeDelegate(&done, &Done::hit));
    // Creating the process already hides and enlarges the card, before it is attached, so the card
    // does not show at its slot first.
    EXPECT_FALSE(node->isVisible());
    EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
    manager.attachProcess(process);
    // Sounds from the earlier case are still listed, so the checks count from here.
    const size_t played = sound->getSeIds().size();
    for (size_t i = 0; i < c.path.size(); ++i) {
      run(1);
      EXPECT_TRUE(node->isVisible());
      EXPECT_EQ(node->getPosition(), c.path[i]) << c.side << " frame " << i;
      // Each quarter second takes off 0.125, so the last frame of the path, i = 3, has scale
      // 1.125.
      EXPECT_FLOAT_EQ(node->getScale(), 1.5f - 0.125f * i);
    }
    // The sound has already played before landing, and landing must not play it again.
    EXPECT_EQ(sound->getSeIds().size(), played + 1);
    run(1);
    EXPECT_EQ(node->getPosition(), c.slot);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(sound->getSeIds().size(), played + 1);
  }
  EXPECT_EQ(done.calls, 2);

  // Duration 0: on its slot at full size at the first update, the sound played once.
  InDuelCharacterCard* quick = card(HOME, 8);
  manager.attachProcess(new PutCardProcess(quick, 0.0f));
  const size_t played = sound->getSeIds().size();
  run(1);
  EXPECT_TRUE(quick->getDisplayObject()->isVisible());
  EXPECT_EQ(pos(quick), engine::Vec2(378, 178));
  EXPECT_FLOAT_EQ(quick->getDisplayObject()->getScale(), 1.0f);
  EXPECT_EQ(sound->getSeIds().size(), played + 1);
}

TEST_F(CardProcessTest, AttackBobsTowardTheOpponentHoldsAndHits) {
  const struct {
    DuelSide side;
    float sign;
  } sides[] = {{HOME, 1}, {AWAY, -1}};
  // Both sides run the same steps; only the sign of the movement differs, since each attacker
  // moves toward the other side.
  for (const auto& s : sides) {
    InDuelCharacterCard* attacker = card(s.side, 1);
    InDuelCharacterCard* target = card(s.side == HOME ? AWAY : HOME, 1);
    const engine::Vec2 origin = pos(attacker);
    // 42 is the health the target is left with, not the damage. The last two arguments are the bob
    // of one second and the hold of half a second.
    manager.attachProcess(new AttackProcess(attacker, {{target, 42}}, 1.0f, 0.5f));
    // Up to 10 units at half time and back, two frames still, then the hit.
    const float bob[] = {0, 5, 10, 5, 0, 0};
    for (float b : bob) {
      run(1);
      EXPECT_EQ(pos(attacker), engine::Vec2(origin.x, origin.y + s.sign * b)) << s.side;
    }
    EXPECT_EQ(target->getCurrentHp(), 100);
    EXPECT_EQ(attacker->getDisplayObject()->getColor(), engine::Color3B(255, 255, 255));
    run(1);
    EXPECT_EQ(target->getCurrentHp(), 42);
    // The attacker is darkened together with the hit, not before it.
    EXPECT_EQ(attacker->getDisplayObject()->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_EQ(manager.getProcessCount(), 0);
  }

  // No hold, and a frame time that never lands on the end: the attacker still ends on its slot.
  InDuelCharacterCard* attacker = card(HOME, 6);
  const engine::Vec2 origin = pos(attacker);
  // An empty target list is allowed: the movement plays and nothing is hit.
  manager.attachProcess(new AttackProcess(attacker, {}, 1.0f, 0.0f));
  // The five updates reach 0, 0.3, 0.6, 0.9 and 1.2, so the end is passed and not met.
  run(5, 0.3f);
  EXPECT_EQ(manager.getProcessCount(), 0);
  EXPECT_EQ(pos(attacker), origin);
}

// Checks that nothing changes before the delay has passed and that all the changes then arrive in
// the same update.
TEST_F(CardProcessTest, DelayedCardChangesApplyOnSuccess) {
  InDuelCharacterCard* a = card(HOME, 0);
  InDuelCharacterCard* b = card(AWAY, 3);
  // Card a is listed twice, and the later entry wins: it ends at 7, not at 10.
  manager.attachProcess(new DelayHpChangeProcess({{a, 10}, {b, 0}, {a, 7}}, 0.25f));
  manager.attachProcess(new DelayChangeRangeProcess({{b, ATTACK_RANGE_3}}, 0.25f));
  manager.attachProcess(new DelayChangeLinkIconProcess({{a, 15u}}, 0.25f));
  manager.attachProcess(new DelayChangeStatusIconProcess(DelayChangeStatusIconProcess::CHANGE_TYPE_ADD,
                                                         STATUS_ICON_INITIATIVE, {a, b}, 0.25f));
  manager.attachProcess(new DelayChangeSkillProcess(DelayChangeSkillProcess::CHANGE_TYPE_ADD,
                                                    new SkillData(12700, SkillData::SKILL_TYPE_CONTINUOUS, 0, "x"),
                                                    {a, b}, 0.25f));
  // This takes b off the field in the same update that changes its values. The fixture still owns
  // b, so it can be read afterwards.
  manager.attachProcess(new DelayExitCardProcess(b, 0.25f));
  run(1);
  EXPECT_EQ(a->getCurrentHp(), 100);
  EXPECT_TRUE(a->getStatusIconList().empty());
  run(1);
  EXPECT_EQ(a->getCurrentHp(), 7);
  EXPECT_EQ(b->getCurrentHp(), 0);
  EXPECT_EQ(b->getCurrentRange(), ATTACK_RANGE_3);
  EXPECT_EQ(a->getCurrentLink(), 15u);
  EXPECT_EQ(a->getStatusIconList().size(), 1u);
  EXPECT_EQ(b->getStatusIconList().size(), 1u);
  ASSERT_EQ(a->getAttackAreaIconList().size(), 1u);
  EXPECT_EQ(b->getAttackAreaIconList()[0].first, ATTACK_AREA_CROSS);
  // The card leaves the field but stays alive.
  EXPECT_EQ(b->getDisplayObject()->getParent(), nullptr);
  EXPECT_EQ(b->getSide(), AWAY);

  manager.attachProcess(new DelayChangeStatusIconProcess(DelayChangeStatusIconProcess::CHANGE_TYPE_REMOVE,
                                                         STATUS_ICON_INITIATIVE, {a}, 0.0f));
  // This is a new SkillData object with the same contents as the one added earlier, so the skill
  // to remove is not found by its address.
  manager.attachProcess(new DelayChangeSkillProcess(DelayChangeSkillProcess::CHANGE_TYPE_REMOVE,
                                                    new SkillData(12700, SkillData::SKILL_TYPE_CONTINUOUS, 0, "x"), {a},
                                                    0.0f));
  // Aborted before its time: the skill it owns is freed, nothing changes.
  manager.attachProcess(new DelayChangeSkillProcess(DelayChangeSkillProcess::CHANGE_TYPE_REMOVE,
                                                    new SkillData(12700, SkillData::SKILL_TYPE_CONTINUOUS, 0, "x"), {b},
                                                    5.0f));
  // A delay of 0 takes effect at the very first update, while the process with 5 seconds is still
  // waiting.
  run(1);
  EXPECT_TRUE(a->getStatusIconList().empty());
  EXPECT_TRUE(a->getAttackAreaIconList().empty());
  manager.abortAllProcesses(true);
  EXPECT_EQ(b->getAttackAreaIconList().size(), 1u);
}

}  // namespace
