#include <gtest/gtest.h>

#include <memory>

#include "Core/AutoScaleLayer.h"
#include "Engine/EngineTest.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"

namespace {

class AutoScaleLayerTest : public EngineTest {
 protected:
  // A 1080 x 1920 device running a scene that holds a 640 x 1136 layer.
  void SetUp() override {
    EngineTest::SetUp();
    auto* director = engine::Director::getInstance();
    view = engine::GLView::createWithRect("test", engine::Rect(0, 0, 1080, 1920));
    director->setOpenGLView(view);
    layer = AutoScaleLayer::create(640, 1136);
    auto* scene = engine::Scene::create();
    scene->addChild(layer);
    director->runWithScene(scene);
    step();
  }

  // A touch at a point of the layer's parent space (origin bottom-left), as the device reports it.
  void touch(void (engine::GLView::*handler)(int, intptr_t[], float[], float[]), float x, float y) {
    intptr_t id = 7;
    float xs[] = {x};
    float ys[] = {1920 - y};
    (view->*handler)(1, &id, xs, ys);
  }

  std::unique_ptr<InputInfo> snapshot() { return std::unique_ptr<InputInfo>(layer->shiftInputBuffer()); }

  engine::GLView* view = nullptr;
  AutoScaleLayer* layer = nullptr;
};

}  // namespace

TEST_F(AutoScaleLayerTest, FitsAndCentresTheDesignSize) {
  EXPECT_FLOAT_EQ(layer->getAutoScale(), 1.6875f);
  EXPECT_FLOAT_EQ(layer->getScale(), 1.6875f);
  EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0, 0));
  EXPECT_FLOAT_EQ(layer->getPositionX(), 0.0f);
  EXPECT_FLOAT_EQ(layer->getPositionY(), 1.5f);
  EXPECT_EQ(layer->getContentSize(), engine::Size(640, 1136));

  // A wider screen centres horizontally instead.
  view->setFrameSize(2272, 1136);
  AutoScaleLayer* wide = AutoScaleLayer::create(640, 1136);
  EXPECT_FLOAT_EQ(wide->getAutoScale(), 1.0f);
  EXPECT_FLOAT_EQ(wide->getPositionX(), 816.0f);
  EXPECT_FLOAT_EQ(wide->getPositionY(), 0.0f);
}

TEST_F(AutoScaleLayerTest, TouchesAreRecordedInDesignUnitsTruncated) {
  const float s = 1.6875f;
  touch(&engine::GLView::handleTouchesBegin, 10.9f * s, 1.5f - 0.5f * s);
  auto input = snapshot();
  EXPECT_TRUE(input->isTouchBegin());
  EXPECT_EQ(input->getPosition(), engine::Vec2(10, 0));

  touch(&engine::GLView::handleTouchesMove, 100 * s + 0.5f, 1.5f + 200 * s);
  input = snapshot();
  EXPECT_TRUE(input->isTouch());
  EXPECT_FALSE(input->isTouchBegin());
  EXPECT_EQ(input->getPosition(), engine::Vec2(100, 200));
  EXPECT_EQ(input->getDeltaPosition(2), engine::Vec2(-100, -200));  // two snapshots ago: untouched (0, 0)

  touch(&engine::GLView::handleTouchesEnd, 100 * s, 1.5f + 200 * s);
  input = snapshot();
  EXPECT_TRUE(input->isTouchEnd());
  EXPECT_FALSE(input->isTouch());
}

TEST_F(AutoScaleLayerTest, PressAndReleaseWithinOneFrameShowNeitherEdge) {
  touch(&engine::GLView::handleTouchesBegin, 50, 50);
  touch(&engine::GLView::handleTouchesEnd, 60, 60);
  auto input = snapshot();
  EXPECT_FALSE(input->isTouch());
  EXPECT_FALSE(input->isTouchBegin());
  EXPECT_FALSE(input->isTouchEnd());
}

TEST_F(AutoScaleLayerTest, HistoryShiftsOnePlacePerSnapshot) {
  touch(&engine::GLView::handleTouchesBegin, 0, 1.5f);
  std::unique_ptr<InputInfo> input;
  for (int i = 1; i <= 20; ++i) {
    touch(&engine::GLView::handleTouchesMove, i * 1.6875f, 1.5f);
    input = snapshot();
  }
  // Entry k holds the position of k frames ago, up to 15.
  EXPECT_EQ(input->getPosition(), engine::Vec2(20, 0));
  EXPECT_EQ(input->getDeltaPosition(3), engine::Vec2(-3, 0));
  EXPECT_EQ(input->getDeltaPosition(15), engine::Vec2(-15, 0));
  EXPECT_EQ(input->getDeltaPosition(30), engine::Vec2(-15, 0));
}
