/*
 * Runs the life of a scripted effect, from its first display to the request for its removal.
 * getDisplayObject() loads on demand: the script runs, the instance gets its name, the scene
 * learns whom to call at the end, the subclass passes its parameters, and only then is the
 * animation node made. When the script ends, the scene's delegate leads to requestDeleteEffect(),
 * which queues an event instead of deleting anything itself.
 */
#include "Duel/Effect/EffectBase.h"

#include <cstdio>

#include "Anim/AnimationNode.h"
#include "Base/Log.h"
#include "Core/EventManager.h"
#include "Duel/Effect/LwfDelegateHost.h"
#include "Duel/Event/DeleteEffectEvent.h"
#include "Files/FileUtils.h"
#include "Script/LuaEngine.h"

const char* const EffectBase::SET_INSTANCE_NAME_FUNCTION = "setInstanceName";

EffectBase::EffectBase(LwfDelegateHost* scene) : scene_(scene) {}

EffectBase::~EffectBase() {
  // The scene's entry would otherwise call into a deleted effect when the script ends later.
  if (scene_ && registeredName_) scene_->unregistDeleteInstanceDelegate(registeredName_);
}

engine::Node* EffectBase::getDisplayObject() {
  if (!node_) loadLwf();
  return node_.get();
}

void EffectBase::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  // Without a parent the value is only stored, and whoever adds the node has to read it with
  // getZOrder().
  if (node_ && node_->getParent()) node_->getParent()->reorderChild(node_.get(), zOrder);
}

engine::AnimationNode* EffectBase::loadLwf() {
  const std::string lwfPath = getLwfPath();
  const std::string luaPath = getLuaPath();
  // Checked before a name is made, so a missing script uses up no number of the counter.
  if (!engine::FileUtils::getInstance()->isFileExist(luaPath)) return nullptr;
  engine::LuaEngine* lua = LwfDelegateHost::getLuaEngine();
  if (!lua || !lua->getLuaState()) return nullptr;
  // Run on every load, so the script's globals start afresh for this instance.
  lua->executeScriptFile(luaPath);

  createInstanceName();
  lua->executeGlobalFunction(SET_INSTANCE_NAME_FUNCTION, instanceName_);
  if (scene_) {
    if (registeredName_) scene_->unregistDeleteInstanceDelegate(registeredName_);
    registeredName_ = instanceName_.c_str();
    scene_->registDeleteInstanceDelegate(registeredName_, MakeDelegate(this, &EffectBase::requestDeleteEffect));
  }
  // Must follow the script run, which defines the setters called here.
  setEffectParameter(lua->getLuaState());

  engine::AnimationNode* node = engine::AnimationNode::create(lwfPath, lua);
  if (node) {
    // When the animation is done, the root movie starts again from frame 1; playback alone never
    // ends the effect.
    node->addEventHandler(engine::AnimationNode::DONE_EVENT,
                          [node] { node->gotoAndPlayMovie(engine::AnimationNode::ROOT_MOVIE, 1); });
    node->fitForHeight(STAGE_WIDTH, STAGE_HEIGHT);
    node->setAnchorPoint(engine::Vec2(0, 0));
    node->setPosition(0, 0);
    node_.reset(node);
  }
  return node;
}

void EffectBase::setNextInstanceName(const char* pattern, int& count) {
  char name[64];
  // With "attack_line_effect_%d" and a count of 4 the name ends in 4 and the counter moves to 5.
  // Names over 63 characters are cut.
  std::snprintf(name, sizeof(name), pattern, count);
  ++count;
  setInstanceName(name);
}

void EffectBase::requestDeleteEffect() {
  if (deleteRequested_) return;
  deleteRequested_ = true;
  auto* event = new DeleteEffectEvent(this);
  if (!EventManager::getInstance()->queueEvent(event)) {
    engine::log("EffectBase: nobody listens for %s", DeleteEffectEvent::sk_EventName);
    // A refused event was not taken by the bus, so it still belongs to this method.
    delete event;
  }
}

void EffectBase::protectedCall(lua_State* L, int nargs, const char* what) {
  engine::LuaEngine* lua = engine::ScriptEngineManager::getInstance()->getScriptEngine();
  // Calls on the engine's own state go through the engine; another state is called directly below.
  if (lua && lua->getLuaState() == L) {
    lua->protectedCall(nargs, what);
    return;
  }
  if (lua_pcall(L, nargs, 0, 0) != LUA_OK) {
    const char* message = lua_tostring(L, -1);
    engine::log("EffectBase: %s: %s", what, message ? message : "error");
    // Popped only after logging, because the message text belongs to the value on the Lua stack.
    lua_pop(L, 1);
  }
}
