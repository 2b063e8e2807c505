/*
 * Plays timelines loaded from layout files and checks the current frame, the animated properties,
 * the events and the last-frame calls. A timeline acts on the node tree built from the same file:
 * the tree is added to the scene and runs the timeline as an action before anything is played.
 * Tests then either call play() and advance the clock with step(), or jump to a frame with
 * gotoFrameAndPause() and read the nodes at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Layout/ActionTimeline.h"
#include "Layout/CSLoader.h"
#include "Layout/LayoutTest.h"
#include "UI/ImageView.h"

using engine::ActionTimeline;
using engine::CSLoader;
using engine::Node;

// timeline.csb: "Mover" (tag 5) moves x = frame over frames 0..40, with events "hit" at 5 and "end"
// at 10; "Other" (tag 6) hides at frame 5. Animations "move" 0..10 and "range" 10..40, at 60 fps.
class ActionTimelineTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    root = CSLoader::createNode("timeline.csb");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use root and timeline
    // without checking them.
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    mover = root->getChildByName("Mover");
    timeline = CSLoader::createTimeline("timeline.csb");
    ASSERT_NE(timeline, nullptr);
    root->runAction(timeline);
    timeline->setLastFrameCallFunc([this] { ++lastFrames; });
    timeline->setFrameEventCallFunc([this](engine::Frame* frame) {
      // The callback takes a general Frame, so the cast picks out those that carry an event name.
      if (auto* event = dynamic_cast<engine::EventFrame*>(frame)) events.push_back(event->getEvent());
    });
  }

  Node* root = nullptr;
  Node* mover = nullptr;
  ActionTimeline* timeline = nullptr;
  int lastFrames = 0;
  std::vector<std::string> events;
};

TEST_F(ActionTimelineTest, ReadsAnimationsAndTracks) {
  EXPECT_TRUE(timeline->IsAnimationInfoExists("move"));
  EXPECT_FALSE(timeline->IsAnimationInfoExists("missing"));
  EXPECT_EQ(timeline->getAnimationInfo("range")->startIndex, 10);
  EXPECT_EQ(timeline->getAnimationInfo("range")->endIndex, 40);
  EXPECT_EQ(timeline->getDuration(), 40);
  EXPECT_EQ(timeline->getTimelineCount(), 3u);
  // Nothing plays until told.
  step(5);
  EXPECT_EQ(mover->getPosition(), engine::Vec2::ZERO);
  EXPECT_TRUE(root->getChildByName("Other")->isVisible());
}

TEST_F(ActionTimelineTest, PlaysOnTheVirtualClockAndStopsAtTheEndFrame) {
  timeline->play("move", false);
  EXPECT_EQ(timeline->getCurrentFrame(), 0);
  step(5);
  EXPECT_EQ(timeline->getCurrentFrame(), 5);
  EXPECT_FLOAT_EQ(mover->getPositionX(), 5.0f);  // tweened between key frames 0 and 40
  EXPECT_FALSE(root->getChildByName("Other")->isVisible());
  EXPECT_EQ(events, (std::vector<std::string>{"hit"}));
  EXPECT_EQ(lastFrames, 0);
  step(5);
  EXPECT_EQ(timeline->getCurrentFrame(), 10);
  EXPECT_EQ(lastFrames, 1);
  EXPECT_FALSE(timeline->isPlaying());
  step(10);
  EXPECT_EQ(timeline->getCurrentFrame(), 10);
  EXPECT_EQ(lastFrames, 1);
  // The event on the end frame itself is still reported, once, and the ten extra steps add
  // nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"hit", "end"}));
  // A long frame advances several animation frames at once.
  timeline->play("move", false);
  // Half a second at 60 fps is 30 frames, more than the 10 of "move": the play head stops at 10
  // and the end is reported once more.
  step(1, 0.5f);
  EXPECT_EQ(timeline->getCurrentFrame(), 10);
  EXPECT_EQ(lastFrames, 2);
}

TEST_F(ActionTimelineTest, LoopReturnsToTheStartAndReportsEachEnd) {
  timeline->play("move", true);
  step(10);
  EXPECT_EQ(lastFrames, 1);
  // The end frame is held for one step before the wrap, so a round takes 11 steps: frame 10 at
  // step 10, frame 0 at step 11, frame 10 again at step 21.
  step(1);
  EXPECT_EQ(timeline->getCurrentFrame(), 0);
  EXPECT_FLOAT_EQ(mover->getPositionX(), 0.0f);
  step(10);
  EXPECT_EQ(lastFrames, 2);
  EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(ActionTimelineTest, GotoFrameAndPauseShowsTheFrameWithoutEvents) {
  timeline->gotoFrameAndPause(20);
  EXPECT_FLOAT_EQ(mover->getPositionX(), 20.0f);
  step(5);
  EXPECT_EQ(timeline->getCurrentFrame(), 20);
  // The jump to 20 passes the events at 5 and 10 without reporting them.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(lastFrames, 0);
}

TEST_F(ActionTimelineTest, HookMayRedirectOrRemoveWhatPlays) {
  // A last-frame hook that starts the other animation: the play head follows it.
  timeline->setLastFrameCallFunc([this] {
    ++lastFrames;
    // Without the count check, the end of "range" would start "range" again.
    if (lastFrames == 1) timeline->play("range", false);
  });
  timeline->play("move", false);
  step(1, 1.0f);
  // One second is 60 frames, enough to finish both animations. The count of 1 shows that the time
  // left over after "move" is not spent on "range", which waits at its start, frame 10.
  EXPECT_EQ(lastFrames, 1);
  EXPECT_EQ(timeline->getStartFrame(), 10);
  step(30);
  EXPECT_EQ(lastFrames, 2);
  EXPECT_EQ(timeline->getCurrentFrame(), 40);

  // A hook that removes the animated node from the scene ends the play safely.
  timeline->setLastFrameCallFunc([this] { root->removeFromParent(); });
  timeline->play("move", false);
  // The hook fires at frame 10, so the remaining steps run with root already removed. Removal may
  // release root and its timeline, so only the scene is read afterwards.
  step(20);
  EXPECT_EQ(scene->getChildrenCount(), 0);
}

// Kept apart from the fixture above so that timeline.csb and its hooks are not set up for this
// test.
class ActionTimelineTracksTest : public LayoutTest {};

TEST_F(ActionTimelineTracksTest, EveryPropertyTrackShowsItsValue) {
  auto* cache = engine::SpriteFrameCache::getInstance();
  // The frames need no texture, only a name and a size. The sizes differ so that the content size
  // tells which frame the sprite shows.
  cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 10, 10)), "frame_a.png");
  cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 20, 30)), "frame_b.png");
  Node* root = CSLoader::createNode("tracks.csb");
  ActionTimeline* timeline = CSLoader::createTimeline("tracks.csb");
  ASSERT_NE(root, nullptr);
  ASSERT_NE(timeline, nullptr);
  // A track with an unknown property is logged, and the timeline is still built.
  EXPECT_TRUE(logged("unknown track property \"wobble\""));
  scene->addChild(root);
  root->runAction(timeline);
  auto* pic = dynamic_cast<engine::Sprite*>(root->getChildByName("Pic"));
  auto* image = dynamic_cast<engine::ui::ImageView*>(root->getChildByName("Image"));
  ASSERT_NE(pic, nullptr);
  ASSERT_NE(image, nullptr);

  timeline->gotoFrameAndPause(5);
  EXPECT_FLOAT_EQ(pic->getScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(pic->getScaleY(), 2.0f);
  EXPECT_FLOAT_EQ(pic->getRotation(), 45.0f);
  EXPECT_EQ(pic->getColor(), engine::Color3B(100, 50, 25));
  EXPECT_EQ(pic->getOpacity(), 255);  // no tween: held until the next key frame
  EXPECT_EQ(pic->getContentSize(), engine::Size(10, 10));
  timeline->gotoFrameAndPause(10);
  // Without a tween the opacity goes from 255 straight to 0 at this key frame.
  EXPECT_EQ(pic->getOpacity(), 0);
  EXPECT_EQ(pic->getContentSize(), engine::Size(20, 30));
  EXPECT_EQ(image->getTextureFile(), "frame_b.png");
  // The cache is shared by the whole process; destroying it keeps these two frames out of later
  // tests.
  engine::SpriteFrameCache::destroyInstance();
}
