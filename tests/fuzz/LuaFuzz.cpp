// A script run through the game's Lua engine, in a fresh state that is closed afterwards: whatever the
// script does, the call returns within its budget and memory, and closing the state ends.
#include <string>

extern "C" {
#include <lua.h>
}

#include "Base/Log.h"
#include "Script/LuaEngine.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::setLogSink([](const std::string&) {});
    return true;
  }();
  (void)quiet;
  engine::LuaEngine* lua = engine::LuaEngine::getInstance();
  lua->setInstructionBudget(200000);
  lua->setMemoryLimit(16u * 1024 * 1024);
  lua->executeString(std::string(reinterpret_cast<const char*>(data), size), "=fuzz");
  // Whatever the chunk defined is called once more, as a frame call would.
  lua->executeGlobalFunction("main");
  if (lua_gettop(lua->getLuaState()) != 0) fuzz::fail("a call left values on the stack");
  if (lua->getMemoryUsed() > 17u * 1024 * 1024) fuzz::fail("the state grew past its memory limit");
  engine::LuaEngine::destroyInstance();
  return 0;
}
