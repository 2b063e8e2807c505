/*
 * Drives the running director frame by frame through scenes, fades and window events, and checks
 * which PNG files a picture taker writes, when, and what they show. A test creates the taker on a
 * temporary directory before it runs a scene, so the file numbers start at 001. Windows announce
 * themselves only through dispatched host events, and step() lets time pass. The tests elsewhere
 * that time a 0.8 second fade run 60 frames to the second, and the frame counts here rest on that
 * rate.
 */
#include "Render/PictureTaker.h"

#include <cairo.h>

#include <cstdint>

#include <filesystem>
#include <fstream>
#include <set>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/EventDispatcher.h"
#include "Engine/HostEvents.h"
#include "Engine/TransitionFade.h"
#include "Render/RenderTestSupport.h"

namespace {

// The type's own name ends up in the file names, as in 002-TitleScene-WindowLayer.png, so renaming
// it breaks the expected names. The node's name "Layer" does not appear there.
class WindowLayer : public engine::Node {
 public:
  // The node comes back autoreleased, so a caller keeps it by adding it to a parent.
  static WindowLayer* create() {
    auto* node = new WindowLayer();
    node->init();
    node->autorelease();
    return node;
  }
};

// A set makes the comparison independent of the order in which the directory is read, while one
// file too many or too few still fails it. The iterator throws if the directory does not exist.
std::set<std::string> filesIn(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

}  // namespace

// One counter numbers the pictures of scenes, of windows and those asked for, so the expected
// names also prove the order in which they were taken.
TEST_F(RenderTest, PicturesAreTakenAtSceneChangesWindowsAndOnDemandNamedInOrder) {
  testenv::TempDir dir;
  auto* director = engine::Director::getInstance();
  auto taker = engine::PictureTaker::create(dir / "shots");
  ASSERT_NE(taker, nullptr);
  auto frames = [](int n) { step(n); };
  engine::Scene* title = engine::Scene::create();
  title->setName("TitleScene");
  director->runWithScene(title);
  frames(3);
  auto* window = WindowLayer::create();
  window->setName("Layer");  // window layouts all call their root that
  title->addChild(window);
  // The event carries a pointer to this local, so it must live at least until the dispatch
  // returns.
  engine::HostEvents::Window opened{window, ""};
  director->getEventDispatcher()->dispatchCustomEvent(engine::HostEvents::WINDOW_OPENED, &opened);
  engine::Scene* home = engine::Scene::create();
  home->setName("HomeScene");
  director->replaceScene(engine::TransitionFade::create(0.8f, home));
  // 30 frames are 0.5 s of the 0.8 s fade, so it is still running at the check. The next 30 reach
  // 1.0 s and leave time for the home scene's picture.
  frames(30);
  EXPECT_EQ(taker->getPictureCount(), 2);  // nothing while the fade runs
  frames(30);
  std::string error;
  // The label holds characters that would lead out of the directory. In the file name the slash
  // and the space become underscores and another one precedes the leading dots, giving
  // "_.._after_tap".
  EXPECT_TRUE(taker->takePicture("../after tap", error)) << error;
  EXPECT_TRUE(taker->takeLastPicture());
  EXPECT_EQ(filesIn(dir / "shots"),
            (std::set<std::string>{"001-TitleScene.png", "002-TitleScene-WindowLayer.png", "003-HomeScene.png",
                                   "004-HomeScene-_.._after_tap.png", "005-HomeScene-end.png"}));
  cairo_surface_t* shot = cairo_image_surface_create_from_png(taker->getLastPath().c_str());
  EXPECT_EQ(cairo_image_surface_get_width(shot), 640);  // the design size
  EXPECT_EQ(cairo_image_surface_get_height(shot), 1136);
  cairo_surface_destroy(shot);
}

// A directory below a regular file cannot be made whatever rights the user has, so the refusal
// does not depend on who runs the test.
TEST_F(RenderTest, PictureDirectoryThatCannotBeMadeIsRefused) {
  testenv::TempDir dir;
  std::ofstream(dir / "file") << "x";
  EXPECT_EQ(engine::PictureTaker::create(dir / "file/shots"), nullptr);
  EXPECT_EQ(engine::PictureTaker::create(""), nullptr);
}

TEST_F(RenderTest, PictureTakerOutlivesTheDirectorsReset) {
  testenv::TempDir dir;
  auto taker = engine::PictureTaker::create(dir.path());
  ASSERT_NE(taker, nullptr);
  engine::Director::getInstance()->reset();  // drops every listener, the window one included
  std::string error;
  EXPECT_TRUE(taker->takePicture("after", error)) << error;
  // Destroyed here rather than at the end of scope, so that its destructor plainly runs after the
  // director has let go of the listeners.
  taker.reset();
}

// The z orders carry the test: the window is at 10, the half-second cover at 20 and the endless
// spinner at 30, with a ten-second action below at 5. Only the cover may delay the picture. It
// lasts 30 frames, so the picture is missing after 10 and there after 40.
TEST_F(RenderTest, WindowPictureWaitsForWhatAnimatesOverIt) {
  testenv::TempDir dir;
  auto* director = engine::Director::getInstance();
  auto taker = engine::PictureTaker::create(dir.path());
  ASSERT_NE(taker, nullptr);
  engine::Scene* scene = engine::Scene::create();
  scene->setName("ShopScene");
  director->runWithScene(scene);
  step(8);  // past the frames in which a scene's first calls go out
  ASSERT_EQ(taker->getPictureCount(), 1);
  auto* window = WindowLayer::create();
  window->addChild(block(engine::Rect(0, 0, 640, 1136), engine::Color4B(255, 0, 0, 255)));
  scene->addChild(window, 10);
  // A connecting window over it, closing for half a second, and a looping spinner that never ends.
  engine::Sprite* connecting = block(engine::Rect(0, 0, 640, 1136), engine::Color4B(0, 0, 255, 255));
  scene->addChild(connecting, 20);
  connecting->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::Hide::create()));
  engine::Sprite* spinner = block(engine::Rect(0, 0, 10, 10), engine::Color4B(0, 255, 0, 255));
  scene->addChild(spinner, 30);
  spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
  // Under it, a node that animates for long does not hold the picture.
  engine::Sprite* below = block(engine::Rect(0, 0, 10, 10), engine::Color4B(0, 255, 0, 255));
  scene->addChild(below, 5);
  below->runAction(engine::DelayTime::create(10.0f));

  engine::HostEvents::Window shown{window, ""};
  director->getEventDispatcher()->dispatchCustomEvent(engine::HostEvents::WINDOW_OPENED, &shown);
  step(10);
  EXPECT_EQ(taker->getPictureCount(), 1);
  step(30);
  ASSERT_EQ(taker->getPictureCount(), 2);
  cairo_surface_t* shot = cairo_image_surface_create_from_png(taker->getLastPath().c_str());
  ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
  cairo_surface_flush(shot);
  // The stride counts bytes, so the row is added before the cast and the column after it. Column
  // 300 of row 600 is far from the small spinner in the corner, and the mask drops the alpha byte.
  const auto* pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(shot) +
                                                        600 * cairo_image_surface_get_stride(shot)) + 300;
  EXPECT_EQ(*pixel & 0xFFFFFFu, 0xFF0000u);  // the window, uncovered
  cairo_surface_destroy(shot);
  EXPECT_NE(taker->getLastPath().find("-ShopScene-WindowLayer.png"), std::string::npos);

  // Nothing animating over it: at once.
  director->getEventDispatcher()->dispatchCustomEvent(engine::HostEvents::WINDOW_OPENED, &shown);
  EXPECT_EQ(taker->getPictureCount(), 3);
}

TEST_F(RenderTest, ScenePictureWaitsForItsCallsAndLeavesOutWindowsOpeningOverIt) {
  testenv::TempDir dir;
  auto* director = engine::Director::getInstance();
  auto taker = engine::PictureTaker::create(dir / "shots");
  ASSERT_NE(taker, nullptr);
  engine::Scene* home = engine::Scene::create();
  home->setName("HomeScene");
  home->addChild(block(engine::Rect(0, 0, 640, 1136), engine::Color4B(0, 0, 255, 255)));
  director->runWithScene(home);
  // Its connecting window shows, then its first call is in flight: no picture yet, however long it takes
  // (up to 10 s).
  auto* connecting = WindowLayer::create();
  home->addChild(connecting, 20);
  // Only the opening is announced for this window, and no file of its own is expected below.
  engine::HostEvents::Window waiting{connecting, "", true};
  director->getEventDispatcher()->dispatchCustomEvent(engine::HostEvents::WINDOW_OPENING, &waiting);
  step(30);
  EXPECT_EQ(taker->getPictureCount(), 0);
  // The background work begins before the window is hidden, with no frame between, so at every
  // frame something still holds the picture back.
  director->getScheduler()->beginBackgroundWork();
  connecting->setVisible(false);
  step(120);
  EXPECT_EQ(taker->getPictureCount(), 0);
  // Its answer opens a help window over it, red from edge to edge.
  auto* window = WindowLayer::create();
  window->addChild(block(engine::Rect(0, 0, 640, 1136), engine::Color4B(255, 0, 0, 255)));
  home->addChild(window, 10);
  engine::HostEvents::Window help{window, ""};
  director->getEventDispatcher()->dispatchCustomEvent(engine::HostEvents::WINDOW_OPENING, &help);
  director->getScheduler()->endBackgroundWork();
  director->getEventDispatcher()->dispatchCustomEvent(engine::HostEvents::WINDOW_OPENED, &help);
  // Three frames after the answer are too few and eight in all are enough, the same eight the
  // window test lets pass after starting its scene.
  step(3);
  EXPECT_EQ(taker->getPictureCount(), 0);  // a call that follows the answer would go out in these frames
  step(5);
  ASSERT_EQ(filesIn(dir / "shots"), (std::set<std::string>{"001-HomeScene.png", "002-HomeScene-WindowLayer.png"}));
  auto colourAt = [&](const std::string& file) {
    cairo_surface_t* shot = cairo_image_surface_create_from_png((dir / "shots" + "/" + file).c_str());
    cairo_surface_flush(shot);
    const uint32_t pixel = *(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(shot) +
                                                               600 * cairo_image_surface_get_stride(shot)) +
                             300);
    // The surface owns the pixel data, so the value is copied out before the surface goes.
    cairo_surface_destroy(shot);
    return pixel & 0xFFFFFFu;
  };
  EXPECT_EQ(colourAt("001-HomeScene.png"), 0x0000FFu);  // the scene as it was under its help
  EXPECT_EQ(colourAt("002-HomeScene-WindowLayer.png"), 0xFF0000u);
  // The scene's picture leaves this window out, and taking it must not leave the window hidden.
  EXPECT_TRUE(window->isVisible());

  // A window opened by the next scene before its fade is over has its picture after the scene's, as it
  // shows once the fade is over.
  engine::Scene* shop = engine::Scene::create();
  shop->setName("ShopScene");
  shop->addChild(block(engine::Rect(0, 0, 640, 1136), engine::Color4B(0, 255, 0, 255)));
  auto* notice = WindowLayer::create();
  notice->addChild(block(engine::Rect(0, 0, 640, 1136), engine::Color4B(255, 0, 0, 255)));
  shop->addChild(notice, 10);
  engine::HostEvents::Window opening{notice, ""};
  // Announced while the home scene still runs, yet the picture has to carry the name of the shop,
  // the scene the window belongs to.
  director->getEventDispatcher()->dispatchCustomEvent(engine::HostEvents::WINDOW_OPENING, &opening);
  director->replaceScene(engine::TransitionFade::create(0.8f, shop));
  // 40 frames end inside the 48 of the fade, so the window reports itself open too early for a
  // picture. The 30 that follow run well past the fade's end.
  step(40);
  director->getEventDispatcher()->dispatchCustomEvent(engine::HostEvents::WINDOW_OPENED, &opening);
  step(30);
  ASSERT_EQ(taker->getPictureCount(), 4);
  EXPECT_EQ(colourAt("003-ShopScene.png"), 0x00FF00u);
  EXPECT_EQ(colourAt("004-ShopScene-WindowLayer.png"), 0xFF0000u);
}
