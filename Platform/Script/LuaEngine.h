#pragma once

#include <string>

extern "C" {
#include <lua.h>
}

namespace engine {

// The script engine of the animation scripts: one Lua 5.4 state for the process.
// Scripts come from packaged or downloaded files, so the state is sandboxed: only the base
// functions without file or code loading, and the string, table, math and utf8 libraries.
class LuaEngine {
 public:
  static LuaEngine* getInstance();
  static void destroyInstance();

  lua_State* getLuaState() const { return state_; }

  // Runs a script file found through the file search paths. Returns 0 on success, else the Lua
  // error code (or 1 when the file is missing); the error is logged.
  int executeScriptFile(const std::string& filename);
  int executeString(const std::string& code, const std::string& chunkName = "=string");

  // Calls a global function with no arguments in protected mode; 0 when it ran.
  int executeGlobalFunction(const std::string& name);
  // The same with one string argument.
  int executeGlobalFunction(const std::string& name, const std::string& argument);
  // Calls the function pushed below its nargs arguments in protected mode, results dropped; 0
  // when it ran. The function and the arguments are popped either way; errors are logged.
  int protectedCall(int nargs, const std::string& what);

  // Every call from native code into a script may run this many Lua instructions (nested calls
  // included) before it is stopped with an error, so a broken or downloaded script cannot freeze
  // the frame loop. 0 switches the limit off.
  static constexpr int DEFAULT_INSTRUCTION_BUDGET = 1000000;
  void setInstructionBudget(int budget) { budget_ = budget; }
  int getInstructionBudget() const { return budget_; }

  // Registers a C function as a global.
  void registerFunction(const std::string& name, lua_CFunction function);

 private:
  LuaEngine();
  ~LuaEngine();
  LuaEngine(const LuaEngine&) = delete;
  LuaEngine& operator=(const LuaEngine&) = delete;

  int run(int loadResult, const std::string& what);

  lua_State* state_ = nullptr;
  int budget_ = DEFAULT_INSTRUCTION_BUDGET;
  int callDepth_ = 0;
};

// Holds the script engine the game installs at start-up.
class ScriptEngineManager {
 public:
  static ScriptEngineManager* getInstance();
  void setScriptEngine(LuaEngine* engine) { engine_ = engine; }
  LuaEngine* getScriptEngine() const { return engine_; }
  void removeScriptEngine() { engine_ = nullptr; }

 private:
  LuaEngine* engine_ = nullptr;
};

}  // namespace engine
