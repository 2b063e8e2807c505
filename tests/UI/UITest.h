#pragma once

#include "Engine/EngineTest.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"

// A running scene on a 640 x 1136 view, so touches can be fed through the view.
class UITest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = runSceneOnView();
  }

  engine::Scene* scene = nullptr;
};
