#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "App/AppRegistry.h"
#include "Audio/AudioEngine.h"
#include "Base/Log.h"
#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Engine/EngineTest.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"
#include "Files/FileUtils.h"
#include "Host/NodeDriver.h"
#include "TempDir.h"
#include "Widget/Window/BaseWindowNode.h"

// A running scene on a 640 x 1136 view (one design point per pixel), the game's readers, the test
// and shipped layouts on the search path, and the sound effects played, by cue.
class WidgetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AudioEngine::end();
    engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    auto* files = engine::FileUtils::getInstance();
    files->addSearchPath(TARVO_TEST_LAYOUTS);
    AppRegistry::registerReaders();
    soundDir = testenv::makeTempDir("widget-sounds") + "/";
    for (const char* cue : {"se_001", "se_002", "se_003", "se_004b"}) {
      const std::string path = SoundManager::getSePath(cue);
      std::filesystem::create_directories(std::filesystem::path(soundDir + path).parent_path());
      std::ofstream(soundDir + path) << "x";
      engine::AudioEngine::setFileDuration(path, 1000.0f);  // still listed when the test looks
    }
    files->addSearchPath(soundDir);
    scene = runSceneOnView();
  }
  void TearDown() override {
    SoundManager::destroyInstance();
    engine::AudioEngine::end();
    engine::setLogSink(nullptr);
    engine::FileUtils::destroyInstance();
    EngineTest::TearDown();
  }

  // Loads a layout as a T into the scene at a position.
  template <class T>
  T* load(const std::string& path, const engine::Vec2& position = engine::Vec2::ZERO, engine::Node* parent = nullptr) {
    T* node = GameCSLoader::createNode<T*>(path);
    EXPECT_NE(node, nullptr) << path;
    if (!node) return nullptr;
    node->setPosition(position);
    (parent ? parent : scene)->addChild(node);
    return node;
  }

  // Opens a window layout above the scene's other nodes, its closes counted in `closed`, and drops
  // the sounds of its opening.
  template <class T>
  T* openWindow(const std::string& path) {
    T* window = GameCSLoader::createNode<T*>(path);
    EXPECT_NE(window, nullptr) << path;
    if (!window) return nullptr;
    scene->addChild(window, 1210);
    window->setClosedCallback([this](BaseWindowNode*) { ++closed; });
    window->open();
    step(13);
    EXPECT_EQ(window->getState(), BaseWindowNode::STATE_OPENED) << path;
    takeSounds();
    return window;
  }

  // Cues of the sound effects started since the last call, in order.
  std::vector<std::string> takeSounds() {
    std::vector<std::string> cues;
    for (int id : engine::AudioEngine::getActiveIds()) {
      if (id <= lastSoundId) continue;
      lastSoundId = id;
      std::string path = engine::AudioEngine::getFilePath(id);
      const std::string prefix = "sounds/se/";
      if (path.compare(0, prefix.size(), prefix) == 0) path = path.substr(prefix.size());
      if (path.size() > 4) path.resize(path.size() - 4);
      cues.push_back(path);
    }
    return cues;
  }

  static engine::Vec2 centerOf(const engine::Node* node) { return engine::NodeDriver::getWorldCenter(node); }
  static bool tap(engine::Node* root, const std::string& path) { return engine::NodeDriver::tap(root, path); }

  bool logged(const std::string& part) const {
    for (const auto& line : logLines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  engine::Scene* scene = nullptr;
  std::vector<std::string> logLines;
  std::string soundDir;
  int lastSoundId = -1;
  int closed = 0;
};

using Sounds = std::vector<std::string>;
