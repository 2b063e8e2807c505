/*
 * Runs actions on a node in a live scene, advances the engine a counted number of frames with
 * step(), and checks the node's state at exact points. The expected values rest on 60 frames a
 * second, so 0.5 seconds is 30 steps. The fixture's scene is already running when a test begins,
 * so the first step a test takes is the first frame of its actions.
 */
#include <cmath>
#include <string>
#include <vector>

#include "Base/Log.h"
#include "Engine/ActionEase.h"
#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/EngineTest.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"

using namespace engine;

namespace {

class ActionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // Lets the scene be entered before the node joins it, so this frame doesn't count towards a
    // test's timing.
    step();
    node = Node::create();
    scene->addChild(node);
  }
  // Leaves out the frame spent in SetUp(): a callback in the thirtieth step of a test reads 30.
  int frame() const { return static_cast<int>(Director::getInstance()->getTotalFrames()) - 1; }

  Scene* scene = nullptr;
  Node* node = nullptr;
};

TEST_F(ActionTest, SequenceTimingOnExactFrames) {
  std::vector<int> calls;
  // The move takes 30 frames and the delay 15, so the callbacks fall on frames 30 and 30 + 15 =
  // 45.
  node->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(100, 0)),
                                   CallFunc::create([&] { calls.push_back(frame()); }), DelayTime::create(0.25f),
                                   CallFunc::create([&] { calls.push_back(frame()); }), nullptr));
  step(15);
  EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
  step(15);
  EXPECT_EQ(node->getPosition(), Vec2(100, 0));
  EXPECT_EQ(calls, (std::vector<int>{30}));
  step(15);
  EXPECT_EQ(calls, (std::vector<int>{30, 45}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, SpawnRunsSideBySideUntilTheLongestEnds) {
  node->runAction(Spawn::create(MoveBy::create(0.5f, Vec2(60, 0)), FadeTo::create(0.25f, 0), Hide::create()));
  step(1);
  EXPECT_FALSE(node->isVisible());
  // After 1 + 14 = 15 frames the fade of 0.25 seconds is over while the move is halfway, at 30 of
  // 60.
  step(14);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
  step(14);
  // At frame 29 the whole Spawn still counts as one running action.
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
  step(1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
}

TEST_F(ActionTest, RepeatAndRepeatForever) {
  int forever = 0, counted = 0;
  node->runAction(
      RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++forever; }))));
  node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { ++counted; })), 3));
  // The endless delay is 6 frames long, giving 60 / 6 = 10 calls. The counted one needs 3 * 12 =
  // 36 frames, so it has finished and one action remains.
  step(60);
  EXPECT_EQ(forever, 10);
  EXPECT_EQ(counted, 3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
  node->stopAllActions();
  step(10);
  EXPECT_EQ(forever, 10);
}

TEST_F(ActionTest, RemoveSelfEndsTheSequenceAndCleanupStopsActions) {
  bool after = false;
  Node* doomed = Node::create();
  scene->addChild(doomed);
  doomed->runAction(
      Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { after = true; })));
  step(10);
  EXPECT_EQ(scene->getChildrenCount(), 1);  // only `node` is left; `doomed` is gone
  step(2);
  EXPECT_FALSE(after);

  // Removed without cleanup the action keeps its place (paused), with cleanup it is dropped.
  Node* kept = Node::create();
  // The extra references keep both nodes alive once the scene lets go of them.
  kept->retain();
  node->retain();
  scene->addChild(kept);
  kept->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
  node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
  step(6);
  kept->removeFromParentAndCleanup(false);
  node->removeFromParentAndCleanup(true);
  EXPECT_EQ(kept->getNumberOfRunningActions(), 1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  step(6);
  // The move covers one unit a frame. The 6 frames spent outside the scene add nothing, and after
  // the return it goes on from 6 to 12.
  EXPECT_FLOAT_EQ(kept->getPositionX(), 6.0f);
  scene->addChild(kept);
  step(6);
  EXPECT_FLOAT_EQ(kept->getPositionX(), 12.0f);
  kept->release();
  node->release();
}

TEST_F(ActionTest, TagsAndPause) {
  Action* move = MoveBy::create(1.0f, Vec2(60, 0));
  move->setTag(5);
  node->runAction(move);
  node->runAction(RotateBy::create(1.0f, 60));
  EXPECT_EQ(node->getActionByTag(5), move);
  EXPECT_EQ(node->getActionByTag(6), nullptr);
  step(6);
  node->pause();
  step(6);
  node->resume();
  step(6);
  EXPECT_FLOAT_EQ(node->getPositionX(), 12.0f);
  node->stopActionByTag(5);
  EXPECT_EQ(node->getActionByTag(5), nullptr);
  step(6);
  EXPECT_FLOAT_EQ(node->getPositionX(), 12.0f);
  // Only the tagged move was stopped. The rotation ran for 6 + 6 + 6 frames at one degree each,
  // with the paused frames left out.
  EXPECT_NEAR(node->getRotation(), 18.0f, 1e-3);
}

TEST_F(ActionTest, EasingCurvesAtHalfTime) {
  struct Case {
    const char* name;
    ActionInterval* (*make)(ActionInterval*);
    float expected;
  };
  // Halfway through, a rate of 2 gives 0.5 squared = 0.25 for EaseIn, so 25 of 100, and the square
  // root of 0.5 for EaseOut, about 70.7.
  const Case cases[] = {
      {"EaseIn 2", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2); }, 25.0f},
      {"EaseOut 2", [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 2); }, 100 * std::sqrt(0.5f)},
      {"EaseInOut 2", [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 2); }, 50.0f},
      {"EaseSineIn", [](ActionInterval* a) -> ActionInterval* { return EaseSineIn::create(a); },
       100 * (1 - std::sqrt(0.5f))},
      {"EaseSineOut", [](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); },
       100 * std::sqrt(0.5f)},
      {"EaseSineInOut", [](ActionInterval* a) -> ActionInterval* { return EaseSineInOut::create(a); }, 50.0f},
  };
  for (const Case& c : cases) {
    // Each case ends at 100, the target of the next one, so without this reset the next move would
    // have no distance to cover.
    node->setPosition(0, 0);
    node->runAction(c.make(MoveTo::create(1.0f, Vec2(100, 0))));
    step(30);
    EXPECT_NEAR(node->getPositionX(), c.expected, 1e-3) << c.name;
    step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f) << c.name;
  }
}

TEST_F(ActionTest, OtherIntervalsReachTheirTargets) {
  node->setRotation(350);
  node->setScale(2);
  node->runAction(Spawn::create(RotateTo::create(0.5f, 10), ScaleBy::create(0.5f, 1.5f),
                                TintTo::create(0.5f, 0, 128, 255),
                                Sequence::create(FadeOut::create(0.25f), FadeIn::create(0.25f))));
  step(15);
  // From 350 to 10 the short way is +20 degrees. The angle isn't wrapped, so it passes 360 and
  // ends at 370.
  EXPECT_NEAR(node->getRotation(), 360.0f, 1e-3);  // the short way round, through 360
  // ScaleBy multiplies: 2 * 1.5 = 3 at the end, hence 2.5 halfway.
  EXPECT_FLOAT_EQ(node->getScale(), 2.5f);
  EXPECT_EQ(node->getOpacity(), 0);
  step(15);
  EXPECT_NEAR(node->getRotation(), 370.0f, 1e-3);
  EXPECT_FLOAT_EQ(node->getScaleY(), 3.0f);
  EXPECT_EQ(node->getColor(), Color3B(0, 128, 255));
  EXPECT_EQ(node->getOpacity(), 255);

  // A clone runs independently on another node.
  Node* other = Node::create();
  scene->addChild(other);
  auto* move = MoveBy::create(0.5f, Vec2(10, 0));
  node->runAction(move);
  other->runAction(move->clone());
  // The empty sink keeps messages logged during the refused call out of the test's output.
  engine::setLogSink([](const std::string&) {});
  other->runAction(move);  // already running on `node`: refused rather than stepped twice a frame
  engine::setLogSink(nullptr);
  step(30);
  // 10 rather than 20 shows that only the clone moved this node.
  EXPECT_FLOAT_EQ(other->getPositionX(), 10.0f);
  EXPECT_EQ(other->getNumberOfRunningActions(), 0);
}

}  // namespace
