/*
 * Drives a running scene through its own methods and through Lua calls, then reads back what
 * happened. Delegates bound to local counters record how often a name was answered, which tells
 * entries that are used up from entries that stay. The Lua globals go through one shared binding
 * to a scene, so creating or destroying a scene changes where a script call lands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Anim/AnimationNode.h"
#include "Core/AutoScaleLayer.h"
#include "Scene/Duel/LwfScene.h"
#include "Scene/LwfTestScene.h"

namespace {

struct Counter {
  int calls = 0;
  void hit() { ++calls; }
};

class LwfSceneTest : public LwfSceneTestBase {};

TEST_F(LwfSceneTest, CommonAnimationLoopsOnDone) {
  LwfTestScene* scene = runLwfScene();
  engine::AnimationNode* common = scene->getCommonAnimation();
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(common->getParent(), static_cast<engine::Node*>(scene->getRootLayer()));
  EXPECT_EQ(eval("commonLoops"), "0");
  // 60 frames at 30 per second: one loop per 2 s of 1/60 s frames.
  step(120);
  EXPECT_EQ(eval("commonLoops"), "1");
  EXPECT_TRUE(common->isPlaying());
  EXPECT_EQ(common->getCurrentMovie(), engine::AnimationNode::ROOT_MOVIE);
  // 240 more steps are 4 s, two further loops on top of the first, hence 3.
  step(240);
  EXPECT_EQ(eval("commonLoops"), "3");
  EXPECT_TRUE(common->isPlaying());
}

TEST_F(LwfSceneTest, DeleteInstanceAnswersOncePressButtonEveryTime) {
  LwfTestScene* scene = runLwfScene();
  Counter deleted, pressed;
  const std::string name = "fx_0";
  scene->registDeleteInstanceDelegate(name.c_str(), MakeDelegate(&deleted, &Counter::hit));
  scene->registPressButtonDelegate(name.c_str(), MakeDelegate(&pressed, &Counter::hit));

  // The first call uses up the entry, so the repeat finds nothing and 'other' never matched: one
  // hit, an empty table.
  lua->executeString("deleteInstance('fx_0') deleteInstance('fx_0') deleteInstance('other')");
  EXPECT_EQ(deleted.calls, 1);
  EXPECT_EQ(scene->getDeleteInstanceDelegateCount(), 0u);
  lua->executeString("pressButton('fx_0') pressButton('fx_0') pressButton('nobody')");
  EXPECT_EQ(pressed.calls, 2);

  // Arguments that are not texts are ignored, numbers included.
  scene->registDeleteInstanceDelegate(name.c_str(), MakeDelegate(&deleted, &Counter::hit));
  // With "5" registered, a Lua number 5 turned into text would match and raise the count to 2.
  const std::string digits = "5";
  scene->registDeleteInstanceDelegate(digits.c_str(), MakeDelegate(&deleted, &Counter::hit));
  EXPECT_EQ(lua->executeString("deleteInstance() deleteInstance(nil) deleteInstance(5) deleteInstance({}) "
                               "pressButton(true)"),
            0);
  EXPECT_EQ(deleted.calls, 1);
  EXPECT_EQ(pressed.calls, 2);
}

TEST_F(LwfSceneTest, EntriesAreKeyedByPointerAndCompareTheirOwnCopyOfTheText) {
  LwfTestScene* scene = runLwfScene();
  Counter first, second, third;
  // Two equal texts under different pointers: two entries, the lower pointer answers first.
  char names[2][8] = {"same", "same"};
  // The higher address is registered first, so registration order cannot be what makes names[0]
  // answer first.
  scene->registDeleteInstanceDelegate(names[1], MakeDelegate(&second, &Counter::hit));
  scene->registDeleteInstanceDelegate(names[0], MakeDelegate(&first, &Counter::hit));
  // Again under the same pointer: replaced.
  scene->registDeleteInstanceDelegate(names[0], MakeDelegate(&third, &Counter::hit));
  EXPECT_EQ(scene->getDeleteInstanceDelegateCount(), 2u);

  // The registering text changes (or is freed) afterwards: the lookup uses the registered text.
  names[0][0] = 'x';
  // names[0] now reads "xame", yet its entry still answers to "same"; first stays at 0 because
  // third replaced it.
  scene->deleteInstance("same");
  EXPECT_EQ(third.calls, 1);
  EXPECT_EQ(first.calls, 0);
  // The names[0] entry is used up, which leaves the one under names[1] to answer.
  scene->deleteInstance("same");
  EXPECT_EQ(second.calls, 1);

  // Registering again copies the changed text "xame", so the call below would hit if unregistering
  // by pointer had left the entry.
  scene->registDeleteInstanceDelegate(names[0], MakeDelegate(&first, &Counter::hit));
  scene->unregistDeleteInstanceDelegate(names[0]);
  scene->deleteInstance("xame");
  EXPECT_EQ(first.calls, 0);
}

TEST_F(LwfSceneTest, GlobalsFollowTheLastSceneAndDoNothingOnceItIsGone) {
  LwfTestScene* first = runLwfScene();
  EXPECT_EQ(LwfScene::getLuaBoundScene(), first);
  Counter counter;
  const std::string name = "n";
  first->registDeleteInstanceDelegate(name.c_str(), MakeDelegate(&counter, &Counter::hit));

  LwfTestScene* second = LwfTestScene::create();
  ASSERT_NE(second, nullptr);
  second->retain();
  EXPECT_EQ(LwfScene::getLuaBoundScene(), second);
  // 'n' is registered on the first scene, but the globals now look in the second, which has no
  // such entry.
  lua->executeString("deleteInstance('n')");
  EXPECT_EQ(counter.calls, 0);
  second->release();
  step();  // the pool drops the last reference
  // The binding becomes null and does not fall back to the first scene, whose entry for 'n' stays
  // unanswered.
  EXPECT_EQ(LwfScene::getLuaBoundScene(), nullptr);
  EXPECT_EQ(lua->executeString("deleteInstance('n') pressButton('n')"), 0);
  EXPECT_EQ(counter.calls, 0);
}

}  // namespace
