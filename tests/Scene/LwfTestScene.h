#pragma once

#include <new>
#include <string>

#include "Base/Log.h"
#include "Engine/EngineTest.h"
#include "Scene/Duel/LwfScene.h"
#include "Script/LuaEngine.h"

// An animation host scene as the duel scenes derive it.
class LwfTestScene : public LwfScene {
 public:
  static LwfTestScene* create() {
    auto* scene = new (std::nothrow) LwfTestScene();
    if (scene && scene->init()) {
      scene->autorelease();
      return scene;
    }
    delete scene;
    return nullptr;
  }
};

// A fresh Lua engine installed as the game's script engine, log lines captured, and an animation
// host scene running on the standard view.
class LwfSceneTestBase : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::setLogSink([this](const std::string& line) { logs += line + "\n"; });
    lua = engine::LuaEngine::getInstance();
    engine::ScriptEngineManager::getInstance()->setScriptEngine(lua);
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::LuaEngine::destroyInstance();
    engine::setLogSink(nullptr);
  }
  LwfTestScene* runLwfScene() {
    auto* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 640, 1136)));
    LwfTestScene* scene = LwfTestScene::create();
    director->runWithScene(scene);
    step();
    return scene;
  }
  // The value of a Lua expression as text ("<nil>" for nil).
  std::string eval(const std::string& expression) {
    lua_State* L = lua->getLuaState();
    lua->executeString("__probe = tostring(" + expression + ")");
    lua_getglobal(L, "__probe");
    std::string value = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "<nil>";
    lua_pop(L, 1);
    return value;
  }

  engine::LuaEngine* lua = nullptr;
  std::string logs;
};
