#pragma once

#include <gtest/gtest.h>

#include "Engine/AutoreleasePool.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"

// Every test starts and ends with a fresh director, so scenes, schedules and listeners of one test
// never leak into the next (and the sanitizer build sees everything freed).
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Director::getInstance()->reset(); }
  void TearDown() override { engine::Director::getInstance()->reset(); }

  static void step(int frames = 1, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(dt);
  }

  // A new scene running on a 640 x 1136 view (one design point per pixel), one frame in, so touches
  // can be fed through the view.
  static engine::Scene* runSceneOnView() {
    auto* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 640, 1136)));
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    step();
    return scene;
  }
};
