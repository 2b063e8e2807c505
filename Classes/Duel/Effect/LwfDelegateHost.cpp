/*
 * Looks the script engine up afresh on every call, so callers must handle null.
 */
#include "Duel/Effect/LwfDelegateHost.h"

#include "Base/Log.h"
#include "Script/LuaEngine.h"

engine::LuaEngine* LwfDelegateHost::getLuaEngine() {
  engine::LuaEngine* lua = engine::ScriptEngineManager::getInstance()->getScriptEngine();
  if (!lua) TARVO_CHECK_LOG();
  return lua;
}
