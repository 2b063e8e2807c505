#pragma once

#include <string>

extern "C" {
#include <lua.h>
}

#include "Duel/DuelSide.h"
#include "Widget/Kit/RetainedRef.h"

class LwfDelegateHost;
namespace engine {
class AnimationNode;
class Node;
}  // namespace engine

// A scripted duel effect: names its animation and script, hands its parameters to the script
// through the script's setters, makes the player node, and asks the scene to remove it once the
// script reports the end with "deleteInstance". The effect never removes its node itself.
class EffectBase {
 public:
  static constexpr int DEFAULT_Z_ORDER = 500;
  // The stage the effects are laid out on; they are fitted to it by height.
  static constexpr float STAGE_WIDTH = 640;
  static constexpr float STAGE_HEIGHT = 1840;
  static const char* const SET_INSTANCE_NAME_FUNCTION;

  explicit EffectBase(LwfDelegateHost* scene);
  virtual ~EffectBase();
  EffectBase(const EffectBase&) = delete;
  EffectBase& operator=(const EffectBase&) = delete;

  virtual const std::string& getInstanceName() const { return instanceName_; }
  virtual std::string getLwfPath() const = 0;
  virtual std::string getLuaPath() const = 0;
  // Formats the next instance name of the class's counter and advances the counter.
  virtual void createInstanceName() = 0;
  // Calls the class's setter once per parameter record, in list order.
  virtual void setEffectParameter(lua_State* L) = 0;

  // Loads on first use; null while loading fails (the next call tries again).
  engine::Node* getDisplayObject();
  void setZOrder(int zOrder);
  int getZOrder() const { return zOrder_; }

  engine::AnimationNode* loadLwf();
  // Queues one DeleteEffectEvent for this effect; later requests are ignored.
  void requestDeleteEffect();

  static const char* getSideName(DuelSide side) { return side == DUEL_SIDE_HOME ? "HOME" : "AWAY"; }
  static const char* getKindName(int kind) { return kind == 1 ? "CHARA" : "VARKE"; }

 protected:
  void setInstanceName(std::string name) { instanceName_ = std::move(name); }
  // Names this instance from a pattern with one %d filled with the count, then advances the count.
  void setNextInstanceName(const char* pattern, int& count);

  // Calls a global function of the script with the arguments (integers, booleans and texts) in
  // protected mode; errors are logged and dropped.
  template <class... Args>
  static void callSetter(lua_State* L, const char* setter, const Args&... args) {
    lua_getglobal(L, setter);
    (push(L, args), ...);
    protectedCall(L, static_cast<int>(sizeof...(Args)), setter);
  }

 private:
  static void push(lua_State* L, int value) { lua_pushinteger(L, value); }
  static void push(lua_State* L, bool value) { lua_pushboolean(L, value ? 1 : 0); }
  static void push(lua_State* L, const char* value) { lua_pushstring(L, value); }
  static void push(lua_State* L, const std::string& value) { lua_pushlstring(L, value.data(), value.size()); }
  static void protectedCall(lua_State* L, int nargs, const char* what);

  LwfDelegateHost* scene_;  // not owned
  RetainedRef<engine::AnimationNode> node_;
  int zOrder_ = DEFAULT_Z_ORDER;
  std::string instanceName_;
  // The name the scene's delete entry was registered under, so it can be dropped again.
  const char* registeredName_ = nullptr;
  bool deleteRequested_ = false;
};
