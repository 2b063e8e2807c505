/*
 * Drives the shared director frame by frame and compares the exact life-cycle calls its scenes
 * receive. A LogScene writes entries such as "2 A.exit" into a vector owned by the fixture,
 * stamped with the director's frame count at that moment, so one comparison covers both order and
 * timing. The tests request a scene change between frames, and step() runs the main loop that
 * carries it out. Further tests stop the loop and derive visible sizes from the view.
 */
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/EngineTest.h"
#include "Engine/EventDispatcher.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"
#include "Engine/TransitionFade.h"

using engine::Director;
using engine::Scene;

namespace {

class DirectorTest : public EngineTest {
 protected:
  Director* director = Director::getInstance();
  std::vector<std::string> log;  // outlives TearDown, where the last scenes still log
};

// A scene that logs its life-cycle calls with the frame number.
class LogScene : public Scene {
 public:
  // The pool drains at the end of a frame, so the returned scene must reach the director, directly
  // or inside a transition, before the next step().
  static LogScene* create(std::vector<std::string>* log, const std::string& name) {
    auto* s = new LogScene(log, name);
    s->init();
    s->autorelease();
    return s;
  }
  // Members are destroyed after this body, so add() can still use name_ and log_ here.
  ~LogScene() override { add("deleted"); }
  // The base call comes first in each of these overrides, so an entry means the base class has
  // finished that phase.
  void onEnter() override {
    Scene::onEnter();
    add("enter");
  }
  void onEnterTransitionDidFinish() override {
    Scene::onEnterTransitionDidFinish();
    add("enterDone");
  }
  void onExitTransitionDidStart() override {
    Scene::onExitTransitionDidStart();
    add("exitStart");
  }
  void onExit() override {
    Scene::onExit();
    add("exit");
  }
  void cleanup() override {
    Scene::cleanup();
    add("cleanup");
  }

 private:
  LogScene(std::vector<std::string>* log, const std::string& name) : log_(log), name_(name) {}
  void add(const std::string& what) {
    log_->push_back(std::to_string(Director::getInstance()->getTotalFrames()) + " " + name_ + "." + what);
  }
  std::vector<std::string>* log_;
  std::string name_;
};

using Log = std::vector<std::string>;

TEST_F(DirectorTest, RunReplacePushPop) {
  std::vector<Scene*> changes;
  director->setSceneChangeCallback([&](Scene* s) { changes.push_back(s); });
  auto* a = LogScene::create(&log, "A");
  director->runWithScene(a);
  EXPECT_EQ(director->getRunningScene(), nullptr);  // enters at the end of the next frame
  step();
  EXPECT_EQ(director->getRunningScene(), a);
  EXPECT_EQ(log, (Log{"1 A.enter", "1 A.enterDone"}));

  log.clear();
  auto* b = LogScene::create(&log, "B");
  director->pushScene(b);
  // A exits but keeps its place on the stack, which is why neither cleanup nor deletion is logged.
  step();
  EXPECT_EQ(log, (Log{"2 A.exitStart", "2 A.exit", "2 B.enter", "2 B.enterDone"}));  // A is not cleaned up
  EXPECT_EQ(director->getSceneStackSize(), 2u);

  log.clear();
  director->popScene();
  // B is cleaned up and freed before A enters again, so the two scenes do not overlap.
  step();
  EXPECT_EQ(log, (Log{"3 B.exitStart", "3 B.exit", "3 B.cleanup", "3 B.deleted", "3 A.enter", "3 A.enterDone"}));

  log.clear();
  director->replaceScene(LogScene::create(&log, "C"));
  step();
  EXPECT_EQ(log, (Log{"4 A.exitStart", "4 A.exit", "4 A.cleanup", "4 A.deleted", "4 C.enter", "4 C.enterDone"}));
  // Run A, push B, pop back to A and replace with C make four changes.
  EXPECT_EQ(changes.size(), 4u);

  // Popping the last scene ends the director: the next frame releases everything, later frames do nothing.
  log.clear();
  director->popScene();
  step(2);
  EXPECT_TRUE(director->isEnded());
  EXPECT_EQ(director->getRunningScene(), nullptr);
  // These entries still carry frame 4: the frame that ends the director is not counted.
  EXPECT_EQ(log, (Log{"4 C.exitStart", "4 C.exit", "4 C.cleanup", "4 C.deleted"}));
  EXPECT_EQ(director->getTotalFrames(), 4u);
}

TEST_F(DirectorTest, FadeTransitionSwapsAtHalfTime) {
  auto* a = LogScene::create(&log, "A");
  director->runWithScene(a);
  step();
  // Drops A's enter entries, leaving just what the transition causes.
  log.clear();
  auto* b = LogScene::create(&log, "B");
  auto* fade = engine::TransitionFade::create(0.8f, b);
  director->replaceScene(fade);
  step();  // frame 2: the transition starts
  // While the fade lasts the transition itself is the running scene, not A or B, and the
  // dispatcher is disabled.
  EXPECT_EQ(director->getRunningScene(), fade);
  EXPECT_FALSE(director->getEventDispatcher()->isEnabled());
  step(24);  // frame 26 = 24 frames of 1/60 s later: half time
  step(24);  // frame 50: the end
  EXPECT_EQ(director->getRunningScene(), b);
  EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
  // A.exitStart comes as the fade starts, but A exits only at the swap, 0.4 s or 24 frames later.
  // It is freed after B.enterDone, at 2 + 48 = 50.
  EXPECT_EQ(log, (Log{"2 A.exitStart", "26 A.exit", "26 B.enter", "50 B.enterDone", "50 A.cleanup", "50 A.deleted"}));
}

TEST_F(DirectorTest, PushWithFadeKeepsTheSceneBelowAndPopsBackWithAFade) {
  auto* a = LogScene::create(&log, "A");
  director->runWithScene(a);
  step();
  director->pushScene(engine::TransitionFade::create(0.8f, LogScene::create(&log, "B")));
  // One frame starts the fade and 48 frames of 1/60 s make up its 0.8 s, so the count is now 1 +
  // 49 = 50.
  step(49);
  EXPECT_EQ(director->getSceneStackSize(), 2u);
  log.clear();
  // The fade back starts in frame 51, swaps in 51 + 24 = 75 and ends in 51 + 48 = 99.
  director->popSceneWithTransition<engine::TransitionFade>(0.8f);
  step(49);
  EXPECT_EQ(director->getRunningScene(), a);
  // A was never cleaned up while below: it enters again; B is cleaned up and freed at the end.
  EXPECT_EQ(log, (Log{"51 B.exitStart", "75 B.exit", "75 A.enter", "99 A.enterDone", "99 B.cleanup", "99 B.deleted"}));
}

TEST_F(DirectorTest, StoppedLoopRunsNoFrame) {
  int updates = 0;
  auto* scene = Scene::create();
  director->runWithScene(scene);
  step();
  scene->schedule([&](float) { ++updates; }, "tick");
  director->stopAnimation();
  // With the animation stopped, main loop calls neither tick schedules nor advance the frame
  // count.
  step(5);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(director->getTotalFrames(), 1u);
  director->startAnimation();
  step(2);
  EXPECT_EQ(updates, 2);
  // One frame before the stop and two after it make three. The step is a float, so the expected
  // value goes through float as well; 3.0 / 60.0 in double would differ by more than the
  // comparison allows.
  EXPECT_DOUBLE_EQ(director->getTotalTime(), 3.0 * static_cast<float>(1.0 / 60.0));
}

TEST_F(DirectorTest, SizesComeFromTheView) {
  EXPECT_EQ(director->getVisibleSize(), engine::Size(640, 1136));
  auto* view = engine::GLView::createWithRect("test", engine::Rect(0, 0, 1080, 1920));
  director->setOpenGLView(view);
  EXPECT_EQ(director->getVisibleSize(), engine::Size(1080, 1920));
  // SHOW_ALL takes the smaller of 1080 / 640 = 1.6875 and 1920 / 1136 = 1.69, so the whole design
  // fits.
  view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::SHOW_ALL);
  EXPECT_EQ(director->getWinSize(), engine::Size(640, 1136));
  EXPECT_FLOAT_EQ(view->getScaleX(), 1080.0f / 640.0f);
  // Letterboxed vertically: (1920 - 1136 * 1.6875) / 2 = 1.5
  EXPECT_FLOAT_EQ(view->getViewPortRect().origin.y, 1.5f);
  // NO_BORDER takes the larger of 1080 / 640 = 1.6875 and 1920 / 960 = 2. At scale 2 just 540 of
  // the 640 design points fit across, so (640 - 540) / 2 = 50 are cut off on each side.
  view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::NO_BORDER);
  EXPECT_FLOAT_EQ(director->getVisibleSize().width, 1080.0f / 2.0f);
  EXPECT_FLOAT_EQ(director->getVisibleOrigin().x, 50.0f);
}

}  // namespace
