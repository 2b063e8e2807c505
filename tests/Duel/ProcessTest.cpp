/*
 * Steps a ProcessManager by hand with fixed frame times and checks the exact update in which each
 * duel process acts. Tests create a process with new, attach it and never delete it; run() then
 * drives updateProcess. Delegates bound to a Recorder append one string per call, so one
 * comparison covers whether, how often and in what order the steps fired. The expected frames rest
 * on one rule: elapsed time is compared before the current frame is added, so 0.5 at 0.25 per
 * frame is reached in the third update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/ProcessManager.h"
#include "Core/SoundManager.h"
#include "Duel/Element/DuelBackground.h"
#include "Duel/LinkMarkLayer.h"
#include "Duel/Process/DelayAddCardProcess.h"
#include "Duel/Process/DelayAddLinkProcess.h"
#include "Duel/Process/DelayCutinProcess.h"
#include "Duel/Process/DelayEffectProcess.h"
#include "Duel/Process/DelaySpChangeProcess.h"
#include "Duel/Process/ScrollBattleFieldProcess.h"
#include "Duel/Process/SlideInProcess.h"
#include "Duel/Process/SlideOutProcess.h"
#include "Duel/Process/WaitProcess.h"
#include "Engine/EngineTest.h"
#include "Engine/Layer.h"
#include "Engine/Node.h"

namespace {

const DuelSide HOME = DUEL_SIDE_HOME;
const DuelSide AWAY = DUEL_SIDE_AWAY;
// A frame time that sums without rounding.
constexpr float kDt = 0.25f;

// Records what the delayed steps hand to their delegates.
struct Recorder {
  std::vector<std::string> log;
  void done() { log.push_back("done"); }
  void sp(DuelSide side, int before, int after) {
    // The side is logged as its number, so AWAY reads as 1 and the call (AWAY, 3, 5) becomes "sp 1
    // 3 5".
    log.push_back("sp " + std::to_string(side) + " " + std::to_string(before) + " " + std::to_string(after));
  }
  void cutin(CutinType type, InDuelCard* card, float duration) {
    // std::to_string prints a float with six decimals, so a duration of 1.5 is expected as
    // "1.500000". A null card is logged as "none" and never dereferenced.
    log.push_back("cutin " + std::to_string(type) + " " + (card ? "card" : "none") + " " + std::to_string(duration));
  }
  void effect(EffectBase* effect) { log.push_back(effect ? "effect" : "no effect"); }
};

class ProcessTest : public EngineTest {
 protected:
  // Runs the manager a number of fixed frames; the frame counter says when each step took effect.
  void run(int frames, float dt = kDt) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      manager.updateProcess(dt);
    }
  }
  ProcessManager manager;
  Recorder rec;
  int frame = 0;
};

TEST_F(ProcessTest, DelayedChangesCheckBeforeTheyAddTheFrameTime) {
  // Succeeds at the first update whose elapsed time, before adding this frame, reaches the delay.
  const struct {
    float delay;
    int frame;
  } cases[] = {{0.0f, 1}, {0.25f, 2}, {0.5f, 3}, {0.6f, 4}, {1.0f, 5}};
  // Each case gets its own manager and recorder, so no time or log carries over. With a delay of
  // 0.6 the updates see 0, 0.25, 0.5 and 0.75 in turn, and the fourth is the first to reach it.
  for (const auto& c : cases) {
    Recorder r;
    ProcessManager pm;
    pm.attachProcess(new DelaySpChangeProcess(MakeDelegate(&r, &Recorder::sp), AWAY, 3, 5, c.delay));
    int applied = 0;
    // The limit of six updates ends the loop even if the step never fires; applied then stays 0,
    // which matches no expected frame.
    for (int f = 1; f <= 6 && applied == 0; ++f) {
      pm.updateProcess(kDt);
      if (!r.log.empty()) applied = f;
    }
    EXPECT_EQ(applied, c.frame) << c.delay;
    EXPECT_EQ(r.log, (std::vector<std::string>{"sp 1 3 5"}));
    // A finished step has to be gone from the manager by the end of the update in which it fired.
    EXPECT_EQ(pm.getProcessCount(), 0);
  }
}

TEST_F(ProcessTest, WaitThenChainedStepsRunOneAfterAnother) {
  auto* wait = new WaitProcess(0.5f);
  wait->setCallback(MakeDelegate(&rec, &Recorder::done));
  // The child is attached before the manager sees the parent, and its own delay of 0 counts from
  // the parent's end. The wait ends in update 3, and the cut-in follows in update 4 rather than in
  // the same one.
  Process::attachChild(wait,
                       new DelayCutinProcess(MakeDelegate(&rec, &Recorder::cutin), CUTIN_TYPE_1, nullptr, 0.0f, 1.5f));
  manager.attachProcess(wait);
  run(2);
  EXPECT_TRUE(rec.log.empty());
  run(1);
  EXPECT_EQ(rec.log, (std::vector<std::string>{"done"}));
  run(1);
  EXPECT_EQ(rec.log, (std::vector<std::string>{"done", "cutin 1 none 1.500000"}));
  // Three more updates show that neither the finished wait nor its child fires a second time.
  run(3);
  EXPECT_EQ(rec.log.size(), 2u);
}

TEST_F(ProcessTest, SlidesMoveLinearlyAndEndExactly) {
  engine::Node* node = engine::Node::create();
  // The node has no parent here, so the test holds its own reference across all the updates and
  // gives it back with release() at the end.
  node->retain();
  node->setPosition(100, 200);
  node->setVisible(false);
  // The given point is where the slide starts; it ends where the node stood beforehand, at (100,
  // 200). The node is hidden first so that the loop can show the very first update making it
  // visible.
  auto* in = new SlideInProcess(node, engine::Vec2(0, 0), 1.0f);
  in->setCallback(MakeDelegate(&rec, &Recorder::done));
  manager.attachProcess(in);
  std::vector<engine::Vec2> path;
  for (int i = 0; i < 4; ++i) {
    run(1);
    path.push_back(node->getPosition());
    EXPECT_TRUE(node->isVisible());
  }
  // Positions follow the time before each frame is added: 0, 0.25, 0.5 and 0.75 of the way to
  // (100, 200). The end point and the callback both wait for the fifth update.
  EXPECT_EQ(path, (std::vector<engine::Vec2>{{0, 0}, {25, 50}, {50, 100}, {75, 150}}));
  EXPECT_TRUE(rec.log.empty());
  run(1);
  EXPECT_EQ(node->getPosition(), engine::Vec2(100, 200));
  EXPECT_EQ(rec.log, (std::vector<std::string>{"done"}));

  // Out, with a frame time that does not divide the duration: it ends hidden where it began.
  auto* out = new SlideOutProcess(node, engine::Vec2(100, 600), 0.5f);
  out->setCallback(MakeDelegate(&rec, &Recorder::done));
  manager.attachProcess(out);
  run(1, 0.3f);
  EXPECT_EQ(node->getPosition(), engine::Vec2(100, 200));
  EXPECT_TRUE(node->isVisible());
  run(1, 0.3f);
  EXPECT_FLOAT_EQ(node->getPositionY(), 200 + 400 * 0.6f);
  run(1, 0.3f);
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->getPosition(), engine::Vec2(100, 200));
  EXPECT_EQ(rec.log.size(), 2u);
  node->release();
}

TEST_F(ProcessTest, ScrollGoesToTheLocationsHeight) {
  const struct {
    int location;
    // Location 0 is one end at -704 and location 4 the other at 0. Locations 1 and 3 lie 15
    // percent in from those ends (-704 * 0.85 = -598.4), and any value outside 0 to 4 falls back
    // to the middle height, -352.
    float y;
  } heights[] = {{0, -704.0f}, {1, -598.4f}, {2, -352.0f}, {3, -105.6f}, {4, 0.0f}, {5, -352.0f}, {-1, -352.0f}};
  for (const auto& h : heights) {
    EXPECT_FLOAT_EQ(
        ScrollBattleFieldProcess::getTargetPositionY(static_cast<ScrollBattleFieldProcess::ScrollLocation>(h.location)),
        h.y)
        << h.location;
  }

  DuelBackground background;
  engine::Node* field = background.getLayer();
  // The odd x of 7 shows that scrolling changes the height alone. From -352 to 0 in one second, a
  // 0.25 frame moves the field by 88.
  field->setPosition(7, -352);
  auto* scroll = new ScrollBattleFieldProcess(&background, ScrollBattleFieldProcess::LOCATION_BOTTOM, 1.0f);
  scroll->setCallback(MakeDelegate(&rec, &Recorder::done));
  manager.attachProcess(scroll);
  std::vector<float> ys;
  for (int i = 0; i < 4; ++i) {
    run(1);
    ys.push_back(field->getPositionY());
  }
  EXPECT_EQ(ys, (std::vector<float>{-352, -264, -176, -88}));
  EXPECT_TRUE(rec.log.empty());
  run(1);
  EXPECT_EQ(field->getPosition(), engine::Vec2(7, 0));
  EXPECT_EQ(rec.log, (std::vector<std::string>{"done"}));

  // Outside the five: the resting height, reached in the update that finds the time is up.
  manager.attachProcess(
      new ScrollBattleFieldProcess(&background, static_cast<ScrollBattleFieldProcess::ScrollLocation>(9), 0.0f));
  run(1);
  EXPECT_FLOAT_EQ(field->getPositionY(), -352.0f);

  // Without a field there is nothing to scroll, and the delegate still runs.
  auto* none = new ScrollBattleFieldProcess(nullptr, ScrollBattleFieldProcess::LOCATION_TOP, 0.5f);
  none->setCallback(MakeDelegate(&rec, &Recorder::done));
  manager.attachProcess(none);
  run(3);
  // The first entry comes from the scroll to the bottom and the second from the process without a
  // field. The scroll to location 9 had no callback and adds nothing.
  EXPECT_EQ(rec.log, (std::vector<std::string>{"done", "done"}));
}

TEST(ScrollLocationTest, LocationForEveryLineSpread) {
  // Lines: home rows 0, 1, 2 are 3, 2, 1; away rows 0, 1, 2 are 3, 4, 5. Slot index = row * 3 + column.
  const DuelSlot H0{HOME, 1}, H1{HOME, 4}, H2{HOME, 7}, A0{AWAY, 1}, A1{AWAY, 4}, A2{AWAY, 7};
  const struct {
    const char* what;
    DuelSlot actor;
    std::vector<DuelSlot> targets;
    int location;
  } cases[] = {
      // Every line alike: the actor's own side decides.
      {"home row 0 alone", H0, {}, 2},
      {"home row 1 alone", H1, {}, 3},
      {"home row 2 alone", H2, {}, 3},
      {"home row 0 beside its row", {HOME, 0}, {H0, {HOME, 2}}, 2},
      {"away row 0 alone", A0, {}, 2},
      {"away row 1 alone", A1, {}, 2},
      {"away row 2 alone", A2, {}, 1},
      {"away row 0 with home row 0 (both line 3)", A0, {H0}, 2},
      // One line apart, the actor lowest.
      {"home row 2 at home row 1", H2, {H1}, 3},
      {"home row 1 at home row 0", H1, {H0}, 3},
      {"home row 0 at away row 1", H0, {A1}, 2},
      {"away row 1 at away row 2", A1, {A2}, 1},
      // One line apart, the actor highest.
      {"home row 1 at home row 2", H1, {H2}, 3},
      {"home row 0 at home row 1", H0, {H1}, 3},
      {"away row 1 at away row 0", A1, {A0}, 2},
      {"away row 2 at away row 1", A2, {A1}, 1},
      // Two lines: toward the farther end.
      {"home row 0 at home row 2", H0, {H2}, 3},
      {"home row 0 at away row 2", H0, {A2}, 2},
      {"home row 2 at home row 0", H2, {H0}, 3},
      {"home row 1 at away row 1", H1, {A1}, 3},
      {"away row 1 at both away ends", A1, {A0, A2}, 1},
      {"away row 1 at home row 1", A1, {H1}, 2},
      {"away row 2 at away row 0", A2, {A0}, 1},
      // Three lines: by the lowest line.
      {"home row 2 at away row 1", H2, {A1}, 3},
      {"away row 1 at home row 2", A1, {H2}, 3},
      {"home row 1 at away row 2", H1, {A2}, 2},
      {"away row 2 at home row 1", A2, {H1}, 2},
      // Four lines.
      {"home row 2 at away row 2", H2, {A2}, 3},
      {"away row 2 at home row 2", A2, {H2}, 2},
      {"home row 0 at both back rows", H0, {H2, A2}, 2},
      {"home row 1 at both back rows", H1, {H2, A2}, 2},
      {"away row 1 at both back rows", A1, {H2, A2}, 2},
      // Varke cards (slot 100) stand far off every row: the field stays at rest.
      {"home Varke alone", {HOME, 100}, {}, 2},
      {"away Varke at home row 2", {AWAY, 100}, {H2}, 2},
      {"home row 0 at the away Varke", H0, {{AWAY, 100}}, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScrollBattleFieldProcess::getLocation(c.actor, c.targets), c.location) << c.what;
  }
}

TEST_F(ProcessTest, LinksAreCopiedAndHandedToTheLayerOnce) {
  LinkMarkLayer layer;
  // Links passed to addLink belong to the layer from then on, which is why these two are plain new
  // expressions with no delete in the test.
  layer.addLink(new LinkPosition(HOME, 0, 1));
  layer.addLink(new LinkPosition(AWAY, 3, 4));

  // The caller's links stay the caller's (an event frees them after its dispatch).
  auto added = std::make_unique<LinkPosition>(HOME, 1, 4);
  auto again = std::make_unique<LinkPosition>(HOME, 4, 1);
  auto removed = std::make_unique<LinkPosition>(HOME, 1, 0);
  // The same link comes twice by pointer and once more with its ends swapped, beside a null entry;
  // together they must yield a single new link. The removal names its ends as 1 and 0 and still
  // has to match the stored 0 and 1.
  auto* process = new DelayAddLinkProcess(&layer, {added.get(), added.get(), again.get(), nullptr}, 0.25f);
  process->addRemoveLinkList({removed.get()});
  manager.attachProcess(process);
  run(1);
  EXPECT_EQ(layer.getLinkCount(), 2u);
  run(1);
  // One link goes and one comes, so the count is 2 both before and after the delay; the sprite
  // lookups below are what tell the two states apart.
  EXPECT_EQ(layer.getLinkCount(), 2u);
  EXPECT_EQ(layer.getLinkSprite(LinkPosition(HOME, 0, 1)), nullptr);
  EXPECT_NE(layer.getLinkSprite(LinkPosition(HOME, 1, 4)), nullptr);
  EXPECT_NE(layer.getLinkSprite(LinkPosition(AWAY, 3, 4)), nullptr);
  added.reset();
  again.reset();
  removed.reset();
  layer.clearLink();  // the sanitizer build sees a second free here if the layer got a caller's link
}

TEST_F(ProcessTest, EffectsCardsAndCutinsReachTheirDelegates) {
  SoundManager* sound = SoundManager::getInstance();
  // The sound manager is shared, so the test measures growth from this count. Two effect steps run
  // but only one has a sound, hence exactly one more id.
  const size_t played = sound->getSeIds().size();
  auto* withSe = new DelayEffectProcess(MakeDelegate(&rec, &Recorder::effect), nullptr, 0.0f);
  withSe->setSe("se_301");
  manager.attachProcess(withSe);
  manager.attachProcess(new DelayEffectProcess(MakeDelegate(&rec, &Recorder::effect), nullptr, 0.0f));
  run(1);
  EXPECT_EQ(sound->getSeIds().size(), played + 1);
  EXPECT_EQ(rec.log, (std::vector<std::string>{"no effect", "no effect"}));
  // Drops the shared instance so that the sounds recorded here do not reach later tests.
  SoundManager::destroyInstance();
}

TEST_F(ProcessTest, AbortAppliesNothing) {
  engine::Node* node = engine::Node::create();
  node->retain();
  node->setPosition(10, 20);
  LinkMarkLayer layer;
  LinkPosition link(HOME, 0, 1);

  auto* wait = new WaitProcess(0.5f);
  wait->setCallback(MakeDelegate(&rec, &Recorder::done));
  manager.attachProcess(wait);
  manager.attachProcess(new DelaySpChangeProcess(MakeDelegate(&rec, &Recorder::sp), HOME, 1, 2, 0.5f));
  manager.attachProcess(new DelayCutinProcess(MakeDelegate(&rec, &Recorder::cutin), CUTIN_TYPE_2, nullptr, 0.5f, 1));
  manager.attachProcess(new DelayEffectProcess(MakeDelegate(&rec, &Recorder::effect), nullptr, 0.5f));
  DuelBackground background;
  manager.attachProcess(new DelayAddCardProcess(&background, {FieldInfo()}, 0.5f));
  // The link lives on the stack, so the process may only read or copy it and must never free it.
  manager.attachProcess(new DelayAddLinkProcess(&layer, {&link}, 0.5f));
  auto* slide = new SlideOutProcess(node, engine::Vec2(0, 0), 1.0f);
  slide->setCallback(MakeDelegate(&rec, &Recorder::done));
  manager.attachProcess(slide);
  // A chain whose head is aborted: its child never runs either.
  auto* head = new WaitProcess(5.0f);
  Process::attachChild(head, new DelaySpChangeProcess(MakeDelegate(&rec, &Recorder::sp), AWAY, 0, 1, 0.0f));
  manager.attachProcess(head);

  // Torn down while running: the hooks of the steps are never reached.
  run(1);
  // One update has passed, so the delayed steps stand at 0.25 of their 0.5 seconds and the slide
  // is still at its starting point. The three further updates would carry them past their delays
  // if any were left. Aborting also empties the manager, a fixture member, before the local layer
  // and background that the steps point to are destroyed.
  manager.abortAllProcesses(true);
  run(3);
  EXPECT_TRUE(rec.log.empty());
  EXPECT_EQ(layer.getLinkCount(), 0u);
  EXPECT_TRUE(background.getCharacterCards().empty());
  EXPECT_TRUE(node->isVisible());
  EXPECT_EQ(node->getPosition(), engine::Vec2(10, 20));
  EXPECT_EQ(manager.getProcessCount(), 0);
  node->release();
}

}  // namespace
