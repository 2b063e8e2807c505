#include "Script/LuaEngine.h"

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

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

// The count hook runs every this many instructions; a call is charged at least this many.
const int HOOK_STEP = 200;
// Bytes a script allocates (or string.rep makes) are charged one instruction per this many.
const double BYTES_PER_INSTRUCTION = 32;
// Library work is charged by the time it took: one instruction per this many nanoseconds.
const double NANOSECONDS_PER_INSTRUCTION = 10;
// A pattern call whose worst case passes this many matcher steps is refused before it starts.
const double MAX_PATTERN_STEPS = 1e8;

const char* const BUDGET_ERROR = "instruction budget exceeded";
const char* const TIME_ERROR = "time budget exceeded";

std::chrono::steady_clock::time_point deadlineFromNow() {
  return std::chrono::steady_clock::now() +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
             std::chrono::duration<double>(LuaEngine::MAX_CALL_SECONDS));
}

// Skips a "[set]" of a pattern; i is at the '['.
void skipSet(const char* p, std::size_t length, std::size_t& i) {
  ++i;
  if (i < length && p[i] == '^') ++i;
  if (i < length) ++i;  // a ']' right after the '[' is a member
  while (i < length && p[i] != ']') {
    if (p[i] == '%') ++i;
    ++i;
  }
  ++i;
}

// An upper bound of the steps of one backtracking match over a subject of n bytes: every start (one
// when anchored), times every length for each "*", "+" or "-" item and two ways for each "?", times
// the pattern's length for the work of each try.
double patternSteps(std::size_t n, const char* p, std::size_t length) {
  const double lengths = static_cast<double>(n) + 1;
  double steps = lengths * static_cast<double>(std::max<std::size_t>(length, 1));
  std::size_t i = 0;
  if (length > 0 && p[0] == '^') {
    steps /= lengths;
    i = 1;
  }
  while (i < length) {
    const char c = p[i];
    if (c == '(' || c == ')') {
      ++i;
      continue;
    }
    if (c == '%' && i + 1 < length && p[i + 1] == 'b') {
      i += 4;  // %bxy matches one extent, no retries
      continue;
    }
    if (c == '%' && i + 1 < length && p[i + 1] == 'f') {
      i += 2;
      if (i < length && p[i] == '[') skipSet(p, length, i);
      continue;
    }
    if (c == '%') {
      i += 2;
    } else if (c == '[') {
      skipSet(p, length, i);
    } else {
      ++i;
    }
    if (i < length && (p[i] == '*' || p[i] == '+' || p[i] == '-')) {
      steps *= lengths;
      ++i;
    } else if (i < length && p[i] == '?') {
      steps *= 2;
      ++i;
    }
  }
  return steps;
}

// Refuses a pattern call (subject, pattern[, init[, plain]]) whose worst case is too large.
void checkPatternWork(lua_State* L, bool mayBePlain) {
  std::size_t n = 0;
  std::size_t length = 0;
  luaL_checklstring(L, 1, &n);
  const char* pattern = luaL_checklstring(L, 2, &length);
  const bool plain = mayBePlain && lua_toboolean(L, 4);
  const double steps = plain ? (static_cast<double>(n) + 1) * static_cast<double>(std::max<std::size_t>(length, 1))
                             : patternSteps(n, pattern, length);
  if (steps > MAX_PATTERN_STEPS) luaL_error(L, "pattern too complex for a subject of %d bytes", static_cast<int>(n));
}

// setmetatable without finalizers: a __gc metamethod would run outside every budget, even in lua_close.
int setmetatableWithoutFinalizer(lua_State* L) {
  if (lua_type(L, 2) == LUA_TTABLE) {
    lua_pushliteral(L, "__gc");
    const bool finalizer = lua_rawget(L, 2) != LUA_TNIL;
    lua_pop(L, 1);
    if (finalizer) return luaL_error(L, "finalizers (__gc) are not allowed");
  }
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  return lua_gettop(L);
}

int panicHandler(lua_State* L) {
  const char* message = lua_tostring(L, -1);
  log("LuaEngine: unprotected error: %s", message ? message : "error");
  return 0;
}

void noWarnings(void*, const char*, int) {}

}  // namespace

LuaEngine::BudgetScope::BudgetScope(LuaEngine* engine) : engine_(engine) {
  if (!engine_) return;
  if (engine_->scopeDepth_++ == 0) {
    engine_->remaining_ = engine_->budget_;
    engine_->deadline_ = deadlineFromNow();
  }
}

LuaEngine::BudgetScope::~BudgetScope() {
  if (engine_) --engine_->scopeDepth_;
}

void* LuaEngine::allocate(void* ud, void* block, std::size_t oldSize, std::size_t newSize) {
  auto* engine = static_cast<LuaEngine*>(ud);
  const std::size_t old = block ? oldSize : 0;  // without a block, oldSize names the kind of object
  if (newSize == 0) {
    std::free(block);
    engine->memoryUsed_ -= old;
    return nullptr;
  }
  // Only script work is refused: a push from native code between calls must not fail unprotected.
  const bool growing = newSize > old;
  if (growing && engine->callDepth_ > 0 && engine->memoryLimit_ > 0 &&
      (engine->memoryUsed_ > engine->memoryLimit_ || newSize - old > engine->memoryLimit_ - engine->memoryUsed_)) {
    return nullptr;
  }
  void* moved = std::realloc(block, newSize);
  if (!moved) return growing ? nullptr : block;  // a shrink that fails keeps the larger block
  engine->memoryUsed_ = engine->memoryUsed_ - old + newSize;
  // Making big strings costs time that no instruction count shows: the bytes are spent from the budget,
  // and once it is gone the next instruction stops the script (no error can be raised in here).
  if (growing && engine->callDepth_ > 0 && engine->budget_ > 0 && engine->remaining_ > 0) {
    engine->remaining_ -= static_cast<long long>(static_cast<double>(newSize - old) / BYTES_PER_INSTRUCTION);
    if (engine->remaining_ <= 0) {
      engine->remaining_ = 0;
      engine->hookStep_ = 1;
      lua_sethook(engine->state_, countHook, LUA_MASKCOUNT, 1);
    }
  }
  return moved;
}

void LuaEngine::armHook() {
  hookStep_ = static_cast<int>(std::clamp<long long>(remaining_, 1, HOOK_STEP));
  lua_sethook(state_, countHook, LUA_MASKCOUNT, hookStep_);
}

void LuaEngine::countHook(lua_State* L, lua_Debug*) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  auto* engine = static_cast<LuaEngine*>(ud);
  engine->remaining_ -= engine->hookStep_;
  const bool late = std::chrono::steady_clock::now() > engine->deadline_;
  if (engine->remaining_ <= 0 || late) {
    // From here on every instruction fails, so a script that catches the error with pcall cannot go on.
    engine->remaining_ = 0;
    engine->hookStep_ = 1;
    lua_sethook(L, countHook, LUA_MASKCOUNT, 1);
    luaL_error(L, "%s", late ? TIME_ERROR : BUDGET_ERROR);
  }
  engine->armHook();
}

void LuaEngine::spend(lua_State* L, double instructions) {
  if (budget_ <= 0 || callDepth_ == 0) return;
  const bool late = std::chrono::steady_clock::now() > deadline_;
  if (instructions >= static_cast<double>(remaining_) || late) {
    remaining_ = 0;
    hookStep_ = 1;
    lua_sethook(L, countHook, LUA_MASKCOUNT, 1);
    luaL_error(L, "%s", late ? TIME_ERROR : BUDGET_ERROR);
  }
  remaining_ -= static_cast<long long>(instructions);
}

// Calls upvalue 1 with the arguments and spends the time it took from the budget.
int LuaEngine::chargedCall(lua_State* L) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  const auto start = std::chrono::steady_clock::now();
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  static_cast<LuaEngine*>(ud)->spend(L, took.count() / NANOSECONDS_PER_INSTRUCTION);
  return lua_gettop(L);
}

// string.rep with its result bounded and its bytes spent from the budget before they are made.
int LuaEngine::boundedRep(lua_State* L) {
  std::size_t length = 0;
  std::size_t separator = 0;
  luaL_checklstring(L, 1, &length);
  const lua_Integer count = luaL_checkinteger(L, 2);
  luaL_optlstring(L, 3, "", &separator);
  if (count <= 0 || length + separator == 0) {
    lua_pushliteral(L, "");
    return 1;
  }
  const double bytes = static_cast<double>(length) * static_cast<double>(count) +
                       static_cast<double>(separator) * (static_cast<double>(count) - 1);
  if (bytes > static_cast<double>(MAX_REP_BYTES)) {
    return luaL_error(L, "string.rep result longer than %d bytes", static_cast<int>(MAX_REP_BYTES));
  }
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  static_cast<LuaEngine*>(ud)->spend(L, bytes / BYTES_PER_INSTRUCTION);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 1);
  return 1;
}

// string.find, match and gsub: refused when their worst case is too large, else charged by time.
int LuaEngine::boundedPatternCall(lua_State* L) {
  checkPatternWork(L, lua_toboolean(L, lua_upvalueindex(2)) != 0);
  return chargedCall(L);
}

// string.gmatch: checked once for the whole subject; each step of its iterator is charged by time.
int LuaEngine::boundedGmatch(lua_State* L) {
  checkPatternWork(L, false);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 1);
  lua_pushcclosure(L, chargedCall, 1);
  return 1;
}

void LuaEngine::installBounds() {
  lua_State* L = state_;
  lua_getglobal(L, "setmetatable");
  lua_pushcclosure(L, setmetatableWithoutFinalizer, 1);
  lua_setglobal(L, "setmetatable");

  lua_getglobal(L, LUA_STRLIBNAME);
  lua_getfield(L, -1, "rep");
  lua_pushcclosure(L, boundedRep, 1);
  lua_setfield(L, -2, "rep");
  for (const char* name : {"find", "match", "gsub"}) {
    lua_getfield(L, -1, name);
    lua_pushboolean(L, std::strcmp(name, "find") == 0);  // only find takes a plain flag
    lua_pushcclosure(L, boundedPatternCall, 2);
    lua_setfield(L, -2, name);
  }
  lua_getfield(L, -1, "gmatch");
  lua_pushcclosure(L, boundedGmatch, 1);
  lua_setfield(L, -2, "gmatch");
  lua_pop(L, 1);
  // table.concat makes one string of many: charged by time like the pattern calls.
  lua_getglobal(L, LUA_TABLIBNAME);
  lua_getfield(L, -1, "concat");
  lua_pushcclosure(L, chargedCall, 1);
  lua_setfield(L, -2, "concat");
  lua_pop(L, 1);
}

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

LuaEngine::LuaEngine() : state_(lua_newstate(&LuaEngine::allocate, this)) {
  if (!state_) return;
  lua_atpanic(state_, panicHandler);
  lua_setwarnf(state_, noWarnings, nullptr);
  openSandboxedLibraries(state_);
  installBounds();
}

LuaEngine::~LuaEngine() {
  if (!state_) return;
  // Closing runs what is left to close under a budget too.
  remaining_ = budget_ > 0 ? budget_ : DEFAULT_INSTRUCTION_BUDGET;
  deadline_ = deadlineFromNow();
  ++callDepth_;
  armHook();
  lua_close(state_);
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
  // Inside a BudgetScope the calls share what is left of the scope's budget.
  const bool outermost = callDepth_ == 0;
  if (outermost && budget_ > 0) {
    if (scopeDepth_ == 0) {
      remaining_ = budget_;
      deadline_ = deadlineFromNow();
    }
    const bool late = std::chrono::steady_clock::now() > deadline_;
    if (remaining_ <= 0 || late) {
      lua_pop(state_, nargs + 1);
      log("LuaEngine: %s: %s", what.c_str(), late ? TIME_ERROR : BUDGET_ERROR);
      return LUA_ERRRUN;
    }
    armHook();
  }
  ++callDepth_;
  const int result = lua_pcall(state_, nargs, 0, 0);
  --callDepth_;
  if (outermost && budget_ > 0) {
    // What ran since the hook last counted is not known: the call is charged the whole step.
    remaining_ = std::max<long long>(0, remaining_ - hookStep_);
    lua_sethook(state_, nullptr, 0, 0);
  }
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
