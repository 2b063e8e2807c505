/*
 * Exercises the one shared network indicator against the scenes that host its connecting window.
 * The tests call setVisible with a scene, run frames through step, and then compare the
 * indicator's flag, its window and the scene's children. The flag and the window live in the
 * singleton and not in the fixture, so the fixture destroys that singleton after each test.
 */
#include <gtest/gtest.h>

#include "Widget/Window/ConnectWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/WidgetTest.h"

namespace {

class NetworkIndicatorTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath("csbs");
  }
  // The singleton goes before the base fixture is torn down, so the next test's getInstance does
  // not meet the window and flag of this one.
  void TearDown() override {
    NetworkIndicator::destroyInstance();
    WidgetTest::TearDown();
  }

  // Looks at direct children only, which is where the indicator puts its window; a result above 1
  // would mean that a repeated show had added a second one.
  static int connectWindowsIn(engine::Scene* s) {
    int n = 0;
    for (engine::Node* child : s->getChildren()) n += dynamic_cast<ConnectWindowLayer*>(child) ? 1 : 0;
    return n;
  }

  NetworkIndicator* indicator = NetworkIndicator::getInstance();
};

TEST_F(NetworkIndicatorTest, ShowOnceHideOnceAndNoSceneNoWindow) {
  // Showing without a scene changes nothing.
  indicator->setVisible(true, nullptr);
  EXPECT_FALSE(indicator->isVisible());
  EXPECT_EQ(indicator->getWindow(), nullptr);

  indicator->setVisible(true, scene);
  ConnectWindowLayer* window = indicator->getWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->getLocalZOrder(), NetworkIndicator::WINDOW_Z_ORDER);
  indicator->setVisible(true, scene);
  EXPECT_EQ(indicator->getWindow(), window);
  EXPECT_EQ(connectWindowsIn(scene), 1);
  step(12);
  EXPECT_TRUE(indicator->isVisible());
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_OPENED);
  EXPECT_TRUE(window->isModal());

  // Hiding needs no scene, because the indicator already holds the window it has to close.
  indicator->setVisible(false, nullptr);
  step(12);
  EXPECT_FALSE(indicator->isVisible());
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_CLOSED);
  // Hiding again with a window there does nothing.
  indicator->setVisible(false, scene);
  EXPECT_FALSE(window->isWantedOpen());
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_CLOSED);
  EXPECT_EQ(indicator->getWindow(), window);
}

TEST_F(NetworkIndicatorTest, WindowFollowsTheScene) {
  engine::Scene* a = scene;
  indicator->setVisible(true, a);
  step(12);
  // Already shown: a show in another scene does nothing.
  engine::Scene* b = engine::Scene::create();
  indicator->setVisible(true, b);
  EXPECT_EQ(indicator->getWindow()->getScene(), a);

  // A replaced without hiding: the window leaves with A and the flag drops.
  engine::Director::getInstance()->replaceScene(b);
  // The scene change takes effect while frames run, so the flag is read only after these steps.
  step(2);
  EXPECT_FALSE(indicator->isVisible());
  indicator->setVisible(true, b);
  ASSERT_NE(indicator->getWindow(), nullptr);
  EXPECT_EQ(indicator->getWindow()->getScene(), b);
  EXPECT_EQ(indicator->getWindow()->getLocalZOrder(), NetworkIndicator::WINDOW_Z_ORDER);
  EXPECT_EQ(connectWindowsIn(b), 1);
  step(12);
  EXPECT_EQ(indicator->getWindow()->getState(), BaseWindowNode::STATE_OPENED);
}

TEST_F(NetworkIndicatorTest, HiddenInOneSceneShownInAnother) {
  engine::Scene* a = scene;
  indicator->setVisible(true, a);
  step(12);
  ConnectWindowLayer* old = indicator->getWindow();
  indicator->setVisible(false, a);

  engine::Scene* b = engine::Scene::create();
  indicator->setVisible(true, b);
  // The old window is still a child of A and therefore alive, so its address cannot have been
  // reused and differing pointers prove a new window.
  ASSERT_NE(indicator->getWindow(), old);
  EXPECT_EQ(indicator->getWindow()->getScene(), b);
  EXPECT_EQ(connectWindowsIn(a), 1);  // the closed one stays with A
  // A leaving later no longer speaks for the indicator.
  engine::Director::getInstance()->replaceScene(b);
  step(2);
  EXPECT_TRUE(indicator->isVisible());
  EXPECT_TRUE(indicator->getWindow()->isWantedOpen());
}

}  // namespace
