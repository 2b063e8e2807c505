/*
 * Routes two Lua globals to native delegates looked up by instance name, and plays a shared
 * looping animation in the scene. Initialisation loads the common script and animation, then makes
 * this scene the target of the globals. A call from Lua passes through a free function to the
 * bound scene, which finds the delegate registered under that name and runs it. Press delegates
 * stay registered after a call, while delete delegates are used up by it.
 */
#include "Scene/Duel/LwfScene.h"

#include <cstring>

extern "C" {
#include <lua.h>
}

#include "Anim/AnimationNode.h"
#include "Base/Log.h"
#include "Files/FileUtils.h"
#include "Script/LuaEngine.h"

const char* const LwfScene::COMMON_LUA_PATH = "lwf/LWF_Common.lua";
const char* const LwfScene::COMMON_LWF_PATH = "lwf/LWF_Common.lwf";
const char* const LwfScene::PRESS_BUTTON_FUNCTION = "pressButton";
const char* const LwfScene::DELETE_INSTANCE_FUNCTION = "deleteInstance";

namespace {

// One binding for the whole program: the scene initialised last receives every call.
LwfScene* s_boundScene = nullptr;

// The globals take the instance name as their first argument; anything but a text is ignored.
int luaPressButton(lua_State* L) {
  // lua_type is stricter than lua_isstring: a number is ignored too, not converted to text.
  if (s_boundScene && lua_type(L, 1) == LUA_TSTRING) s_boundScene->pressButton(lua_tostring(L, 1));
  return 0;
}

int luaDeleteInstance(lua_State* L) {
  if (s_boundScene && lua_type(L, 1) == LUA_TSTRING) s_boundScene->deleteInstance(lua_tostring(L, 1));
  return 0;
}

}  // namespace

LwfScene* LwfScene::getLuaBoundScene() { return s_boundScene; }

LwfScene::LwfScene() = default;

// If scene B is initialised while A still exists, B holds the binding, so destroying A afterwards
// leaves B's calls working.
LwfScene::~LwfScene() {
  pressButtonDelegates_.clear();
  deleteInstanceDelegates_.clear();
  // Until another animation scene installs them, the globals do nothing.
  if (s_boundScene == this) s_boundScene = nullptr;
}

bool LwfScene::init() {
  if (!BaseScene::init()) return false;
  // The common script runs before this scene is bound, so a global it calls while loading cannot
  // reach this scene's delegates.
  initializeLua();
  registLuaFunction();
  return true;
}

void LwfScene::initializeLua() {
  // The common animation is optional: each early return here leaves the scene without it, and init
  // still succeeds.
  if (!engine::FileUtils::getInstance()->isFileExist(COMMON_LUA_PATH)) return;
  engine::LuaEngine* lua = getLuaEngine();
  if (!lua) return;
  lua->executeScriptFile(COMMON_LUA_PATH);
  engine::AnimationNode* node = engine::AnimationNode::create(COMMON_LWF_PATH, lua);
  if (!node) return;
  // Jumping back to frame 1 whenever the movie finishes makes it loop.
  node->addEventHandler(engine::AnimationNode::DONE_EVENT,
                        [node] { node->gotoAndPlayMovie(engine::AnimationNode::ROOT_MOVIE, 1); });
  addChild(node);
  commonAnimation_ = node;
}

void LwfScene::registLuaFunction() {
  // Binding comes before the engine check, so it happens even when no engine is available.
  s_boundScene = this;
  engine::LuaEngine* lua = getLuaEngine();
  if (!lua) return;
  lua->registerFunction(PRESS_BUTTON_FUNCTION, &luaPressButton);
  lua->registerFunction(DELETE_INSTANCE_FUNCTION, &luaDeleteInstance);
}

void LwfScene::registPressButtonDelegate(const char* name, const FastDelegate0<void>& delegate) {
  if (!name) return;
  // Registering a name again replaces its earlier delegate.
  pressButtonDelegates_[name] = Entry{name, delegate};
}

void LwfScene::registDeleteInstanceDelegate(const char* name, const FastDelegate0<void>& delegate) {
  if (!name) return;
  deleteInstanceDelegates_[name] = Entry{name, delegate};
}

void LwfScene::unregistDeleteInstanceDelegate(const char* name) { deleteInstanceDelegates_.erase(name); }

LwfScene::DelegateMap::iterator LwfScene::find(DelegateMap& map, const char* name) {
  if (!name) return map.end();
  for (auto it = map.begin(); it != map.end(); ++it) {
    if (it->second.name == name) return it;
  }
  return map.end();
}

void LwfScene::pressButton(const char* name) {
  auto it = find(pressButtonDelegates_, name);
  if (it == pressButtonDelegates_.end()) return;
  // A copy: the delegate may register or remove entries.
  const FastDelegate0<void> delegate = it->second.delegate;
  if (delegate) delegate();
}

void LwfScene::deleteInstance(const char* name) {
  auto it = find(deleteInstanceDelegates_, name);
  if (it == deleteInstanceDelegates_.end()) return;
  const FastDelegate0<void> delegate = it->second.delegate;
  // Erasing before the call lets the delegate register the same name again: the new entry survives
  // for the next deletion, whereas erasing afterwards could remove it.
  deleteInstanceDelegates_.erase(it);
  if (delegate) delegate();
}
