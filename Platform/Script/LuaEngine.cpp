#include "Script/LuaEngine.h"

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include "Base/Log.h"
#include "Files/FileUtils.h"

namespace engine {

namespace {

LuaEngine* g_instance = nullptr;

// Base functions that reach the file system or load code from text are left out.
const char* const kRemovedBaseFunctions[] = {"dofile", "loadfile", "load", "require", "collectgarbage"};

void openSandboxedLibraries(lua_State* L) {
  const luaL_Reg libs[] = {
      {LUA_GNAME, luaopen_base},         {LUA_STRLIBNAME, luaopen_string}, {LUA_TABLIBNAME, luaopen_table},
      {LUA_MATHLIBNAME, luaopen_math},   {LUA_UTF8LIBNAME, luaopen_utf8},
  };
  for (const auto& lib : libs) {
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
  for (const char* name : kRemovedBaseFunctions) {
    lua_pushnil(L);
    lua_setglobal(L, name);
  }
  // string.dump would hand out bytecode; bytecode is never loaded either (text mode only).
  lua_getglobal(L, LUA_STRLIBNAME);
  lua_pushnil(L);
  lua_setfield(L, -2, "dump");
  lua_pop(L, 1);
}

// Runs once the budget of a call is spent. From then on every instruction fails, so a script
// that catches the error with pcall cannot keep running.
void budgetExceeded(lua_State* L, lua_Debug*) {
  lua_sethook(L, budgetExceeded, LUA_MASKCOUNT, 1);
  luaL_error(L, "instruction budget exceeded");
}

}  // namespace

LuaEngine* LuaEngine::getInstance() {
  if (!g_instance) g_instance = new LuaEngine();
  return g_instance;
}

void LuaEngine::destroyInstance() {
  if (ScriptEngineManager::getInstance()->getScriptEngine() == g_instance) {
    ScriptEngineManager::getInstance()->removeScriptEngine();
  }
  delete g_instance;
  g_instance = nullptr;
}

LuaEngine::LuaEngine() : state_(luaL_newstate()) {
  if (state_) openSandboxedLibraries(state_);
}

LuaEngine::~LuaEngine() {
  if (state_) lua_close(state_);
}

int LuaEngine::run(int loadResult, const std::string& what) {
  if (loadResult != LUA_OK) {
    const char* message = lua_tostring(state_, -1);
    log("LuaEngine: %s: %s", what.c_str(), message ? message : "error");
    lua_pop(state_, 1);
    return loadResult;
  }
  return protectedCall(0, what);
}

int LuaEngine::protectedCall(int nargs, const std::string& what) {
  if (!state_) return 1;
  // The budget covers the outermost call; a script that calls back into native code which calls
  // a script again spends from the same budget.
  const bool outermost = callDepth_++ == 0;
  if (outermost && budget_ > 0) lua_sethook(state_, budgetExceeded, LUA_MASKCOUNT, budget_);
  const int result = lua_pcall(state_, nargs, 0, 0);
  if (outermost) lua_sethook(state_, nullptr, 0, 0);
  --callDepth_;
  if (result != LUA_OK) {
    const char* message = lua_tostring(state_, -1);
    log("LuaEngine: %s: %s", what.c_str(), message ? message : "error");
    lua_pop(state_, 1);
  }
  return result;
}

int LuaEngine::executeScriptFile(const std::string& filename) {
  if (!state_) return 1;
  FileUtils* files = FileUtils::getInstance();
  const std::string path = files->fullPathForFilename(filename);
  if (path.empty()) {
    log("LuaEngine: script not found: %s", filename.c_str());
    return 1;
  }
  const std::string code = files->getStringFromFile(path);
  const std::string chunk = "@" + filename;
  return run(luaL_loadbufferx(state_, code.data(), code.size(), chunk.c_str(), "t"), filename);
}

int LuaEngine::executeString(const std::string& code, const std::string& chunkName) {
  if (!state_) return 1;
  return run(luaL_loadbufferx(state_, code.data(), code.size(), chunkName.c_str(), "t"), chunkName);
}

int LuaEngine::executeGlobalFunction(const std::string& name) {
  if (!state_) return 1;
  lua_getglobal(state_, name.c_str());
  if (!lua_isfunction(state_, -1)) {
    lua_pop(state_, 1);
    log("LuaEngine: no global function %s", name.c_str());
    return 1;
  }
  return protectedCall(0, name);
}

int LuaEngine::executeGlobalFunction(const std::string& name, const std::string& argument) {
  if (!state_) return 1;
  lua_getglobal(state_, name.c_str());
  if (!lua_isfunction(state_, -1)) {
    lua_pop(state_, 1);
    log("LuaEngine: no global function %s", name.c_str());
    return 1;
  }
  lua_pushlstring(state_, argument.data(), argument.size());
  return protectedCall(1, name);
}

void LuaEngine::registerFunction(const std::string& name, lua_CFunction function) {
  if (!state_) return;
  lua_register(state_, name.c_str(), function);
}

ScriptEngineManager* ScriptEngineManager::getInstance() {
  static ScriptEngineManager instance;
  return &instance;
}

}  // namespace engine
