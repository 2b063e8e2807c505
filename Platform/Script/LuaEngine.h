#pragma once

#include <chrono>
#include <cstddef>
#include <string>

extern "C" {
#include <lua.h>
}

namespace engine {

// The script engine of the animation scripts: one Lua 5.4 state for the process.
// Scripts come from packaged or downloaded files, so the state is sandboxed: only the base
// functions without file or code loading, and the string, table, math and utf8 libraries. Scripts
// cannot set finalizers (__gc), and the state's memory is capped.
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
  // the frame loop. Work inside library functions and the bytes the script allocates are spent from
  // the same budget. A call also stops at its time limit: a library function whose worst case would
  // not end within the time left is refused before it starts, and the ones that call back into the
  // script (table.sort) look at the clock as they go. 0 switches the limits off.
  static constexpr int DEFAULT_INSTRUCTION_BUDGET = 1000000;
  static constexpr double MAX_CALL_SECONDS = 1.0;
  void setInstructionBudget(int budget) { budget_ = budget; }
  int getInstructionBudget() const { return budget_; }
  void setTimeLimit(double seconds) { timeLimit_ = seconds; }
  double getTimeLimit() const { return timeLimit_; }

  // While one is alive, every call into a script spends from one budget instead of a fresh one each,
  // so a frame that makes many calls is bounded as a whole. Scopes nest; the outermost one counts.
  class BudgetScope {
   public:
    explicit BudgetScope(LuaEngine* engine);
    ~BudgetScope();
    BudgetScope(const BudgetScope&) = delete;
    BudgetScope& operator=(const BudgetScope&) = delete;

   private:
    LuaEngine* engine_;
  };

  // The state's memory: an allocation past the limit fails as a Lua memory error.
  static constexpr std::size_t DEFAULT_MEMORY_LIMIT = 64u * 1024 * 1024;
  void setMemoryLimit(std::size_t bytes) { memoryLimit_ = bytes; }
  std::size_t getMemoryUsed() const { return memoryUsed_; }
  // The longest text string.rep makes.
  static constexpr std::size_t MAX_REP_BYTES = 16u * 1024 * 1024;

  // Registers a C function as a global.
  void registerFunction(const std::string& name, lua_CFunction function);

 private:
  LuaEngine();
  ~LuaEngine();
  LuaEngine(const LuaEngine&) = delete;
  LuaEngine& operator=(const LuaEngine&) = delete;

  int run(int loadResult, const std::string& what);
  static void* allocate(void* engine, void* block, std::size_t oldSize, std::size_t newSize);
  static void countHook(lua_State* L, lua_Debug* ar);
  static int chargedCall(lua_State* L);
  static int boundedRep(lua_State* L);
  static int boundedPatternCall(lua_State* L);
  static int boundedGmatch(lua_State* L);
  static int boundedGmatchStep(lua_State* L);
  static int boundedLengthCall(lua_State* L);
  static int boundedCountCall(lua_State* L);
  static int boundedSort(lua_State* L);
  static int sortComparison(lua_State* L);
  void installBounds();
  void armHook();
  std::chrono::steady_clock::time_point deadlineFromNow() const;
  // Spends instructions of the running call's budget; raises the budget error once it is spent.
  void spend(lua_State* L, double instructions);
  // Raises the time error when work that may take this long would not end before the deadline.
  void requireTime(lua_State* L, double nanoseconds);

  lua_State* state_ = nullptr;
  int budget_ = DEFAULT_INSTRUCTION_BUDGET;
  double timeLimit_ = MAX_CALL_SECONDS;
  int callDepth_ = 0;
  int scopeDepth_ = 0;
  long long remaining_ = 0;  // instructions left of the running call (or scope)
  std::chrono::steady_clock::time_point deadline_;  // of the running call (or scope)
  int hookStep_ = 0;         // instructions until the count hook runs next
  int hookInterval_ = 0;     // the step wanted, smaller while instructions are slow
  std::chrono::steady_clock::time_point lastHook_;  // when the count hook last ran
  std::size_t memoryLimit_ = DEFAULT_MEMORY_LIMIT;
  std::size_t memoryUsed_ = 0;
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
