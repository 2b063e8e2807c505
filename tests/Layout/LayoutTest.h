/*
 * Base fixture for layout tests: set-up adds the layout search path, starts a scene and collects
 * log lines, which logged() then searches for a fragment.
 */
#pragma once

#include <string>
#include <vector>

#include "Base/Log.h"
#include "Engine/EngineTest.h"
#include "Engine/Scene.h"
#include "Files/FileUtils.h"

// A running scene, the test layouts on the search path and the log lines of the test.
class LayoutTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(TARVO_TEST_LAYOUTS);
    // Installed before the scene runs, so messages from its start are kept too.
    engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    step();
  }
  void TearDown() override {
    // The sink holds this, so it must go before the fixture does.
    engine::setLogSink(nullptr);
    engine::FileUtils::destroyInstance();
    EngineTest::TearDown();
  }

  bool logged(const std::string& part) const {
    for (const auto& line : logLines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  engine::Scene* scene = nullptr;
  std::vector<std::string> logLines;
};
