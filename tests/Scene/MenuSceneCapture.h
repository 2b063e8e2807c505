#pragma once

#include <vector>

#include "App/AppRegistry.h"
#include "Core/SceneRouter.h"

// Stands in for a scene another team builds: records what it is opened with, until the end of the test.
class MenuSceneCapture {
 public:
  explicit MenuSceneCapture(SceneId id) : id_(id) {
    SceneRouter::registerScene(id, [this](const SceneArgs& args) { opened.push_back(args); });
  }
  ~MenuSceneCapture() {
    SceneRouter::registerScene(id_, {});
    AppRegistry::registerScenes();
  }
  MenuSceneCapture(const MenuSceneCapture&) = delete;
  MenuSceneCapture& operator=(const MenuSceneCapture&) = delete;

  std::vector<SceneArgs> opened;

 private:
  SceneId id_;
};
