/*
 * Runs a small recording application under Host and checks launch, frame stepping, background
 * pauses, touch input and saved pictures. Each test hands the app's address and a frame size to
 * Host, and calls launch() before it steps frames or reads the view. The app starts an empty scene
 * at launch; the scene description, the touch listener and the picture names depend on that scene.
 * App and tests meet in the shared Director instance.
 */
#include <cairo.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/EngineTest.h"
#include "Engine/EventDispatcher.h"
#include "Engine/EventListenerTouchOneByOne.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"
#include "Engine/Touch.h"
#include "Host/Host.h"
#include "Host/TouchDriver.h"
#include "TempDir.h"

using namespace engine;

namespace {

class RecordingApp : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    calls.push_back("launch");
    // Reading the size here, rather than after launch() returns, shows that the view already has
    // its frame size when the app is told to start.
    viewFrame = Director::getInstance()->getOpenGLView()->getFrameSize();
    Director::getInstance()->runWithScene(Scene::create());
    return true;
  }
  void applicationDidEnterBackground() override {
    calls.push_back("background");
    Director::getInstance()->stopAnimation();
  }
  void applicationWillEnterForeground() override {
    calls.push_back("foreground");
    Director::getInstance()->startAnimation();
  }
  void initGLContextAttrs() override { calls.push_back("attrs"); }

  std::vector<std::string> calls;
  Size viewFrame;
};

class HostTest : public EngineTest {};

TEST_F(HostTest, LaunchesStepsAndPausesInTheBackground) {
  RecordingApp app;
  Host host(&app, Size(1080, 1920));
  ASSERT_TRUE(host.launch());
  EXPECT_EQ(app.viewFrame, Size(1080, 1920));
  EXPECT_EQ(host.stepFrames(3), 3);
  EXPECT_EQ(Host::describeScene(Director::getInstance()->getRunningScene()), "Scene");
  host.enterBackground();
  EXPECT_EQ(host.stepFrames(5), 0);
  host.enterForeground();
  EXPECT_EQ(host.stepFrames(2), 2);
  EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launch", "background", "foreground"}));
  // Only frames that ran add time: 3 before the pause, 0 of the 5 asked for in the background, 2
  // after it, so 5 frames of 1/60 s.
  EXPECT_NEAR(Director::getInstance()->getTotalTime(), 5.0 / 60.0, 1e-6);
}

TEST_F(HostTest, TouchDriverFeedsTheViewInFramePixels) {
  RecordingApp app;
  Host host(&app, Size(1280, 2272));  // twice the design size
  ASSERT_TRUE(host.launch());
  host.getView()->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
  host.stepFrames(1);

  std::vector<std::string> log;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch* t, Event*) {
    log.push_back("began " + std::to_string(t->getID()) + " " + std::to_string(static_cast<int>(t->getLocation().x)) +
                  "," + std::to_string(static_cast<int>(t->getLocation().y)));
    // Returning true claims the touch, so its later move and end reach this listener.
    return true;
  };
  l->onTouchMoved = [&](Touch*, Event*) { log.push_back("moved"); };
  l->onTouchEnded = [&](Touch*, Event*) { log.push_back("ended"); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      l, Director::getInstance()->getRunningScene());

  TouchDriver touch;
  Vec2 p = touch.frameFromScene(Vec2(100, 1000));
  // Scene y grows upwards and frame y downwards, at 2 frame pixels per design unit: x = 100 * 2 =
  // 200, y = (1136 - 1000) * 2 = 272.
  EXPECT_EQ(p, Vec2(200, 272));
  touch.down(7, p.x, p.y);
  touch.move(7, p.x + 10, p.y);
  touch.up(7, p.x + 10, p.y);
  touch.up(7, p.x, p.y);  // already lifted: nothing
  // The driver's touch 7 arrives with ID 0, and its location is back in design units.
  EXPECT_EQ(log, (std::vector<std::string>{"began 0 100,1000", "moved", "ended"}));
}

}  // namespace

TEST_F(HostTest, PicturesAreOffUntilAskedThenFollowTheFrames) {
  RecordingApp app;
  Host host(&app, Size(720, 1280));
  ASSERT_TRUE(host.launch());
  std::string error;
  EXPECT_FALSE(host.takePicture("early", error));
  EXPECT_EQ(error, "pictures are off (no --pictures DIR)");
  host.takeLastPicture();  // nothing to do while pictures are off
  testenv::TempDir dir;
  ASSERT_TRUE(host.enablePictures(dir / "pictures"));
  host.stepFrames(2);
  EXPECT_TRUE(host.takePicture("tap", error)) << error;
  host.takeLastPicture();
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "pictures")) {
    names.insert(entry.path().filename().string());
  }
  // The refused "early" picture used up no number, and two frames of the same scene gave a single
  // unlabelled picture.
  EXPECT_EQ(names, (std::set<std::string>{"001-Scene.png", "002-Scene-tap.png", "003-Scene-end.png"}));
  // Without a design resolution the picture is the view's size.
  cairo_surface_t* shot = cairo_image_surface_create_from_png((dir / "pictures/003-Scene-end.png").c_str());
  EXPECT_EQ(cairo_image_surface_get_width(shot), 720);
  EXPECT_EQ(cairo_image_surface_get_height(shot), 1280);
  cairo_surface_destroy(shot);
}
