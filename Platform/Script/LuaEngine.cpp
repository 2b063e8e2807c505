#include "Script/LuaEngine.h"

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include <algorithm>
#include <cctype>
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
// When that many took longer than this, the hook runs after every instruction for a while.
const std::chrono::milliseconds SLOW_HOOK_STEP(1);
// Bytes a script allocates (or string.rep makes) are charged one instruction per this many.
const double BYTES_PER_INSTRUCTION = 32;
// Library work is charged by the time it took: one instruction per this many nanoseconds.
const double NANOSECONDS_PER_INSTRUCTION = 10;
// A pattern call whose worst case passes this many matcher steps is refused before it starts.
const double MAX_PATTERN_STEPS = 1e8;
// What library work may cost at worst, to refuse a call that would not end in the time left: one
// matcher step, one byte scanned, one table element read or moved (several times what they take here,
// for slower devices and the sanitizer build).
const double PATTERN_STEP_NANOSECONDS = 20;
const double BYTE_NANOSECONDS = 4;
const double ELEMENT_NANOSECONDS = 100;
// A table with a metatable may send each read or write along a chain of this many (Lua's own limit).
const double MAX_METATABLE_CHAIN = 2000;
// An allocation at least this large looks at the clock.
const std::size_t CLOCK_CHECK_BYTES = 256 * 1024;
// table.sort looks at the clock every this many comparisons.
const unsigned SORT_CHECK_EVERY = 16;

const char* const BUDGET_ERROR = "instruction budget exceeded";
const char* const TIME_ERROR = "time budget exceeded";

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

// An upper bound of the matcher's steps over a subject of n bytes: every start (one when anchored; two a
// position for gsub and gmatch, which try again after an empty match), times every way through the
// pattern (every length for each "*", "+" or "-" item, two for each "?"), times the work of one way:
// the pattern's length, plus a scan of the subject for each "%b" and each back reference.
double patternSteps(std::size_t n, const char* p, std::size_t length, double startsPerPosition) {
  const double lengths = static_cast<double>(n) + 1;
  double starts = lengths * startsPerPosition;
  double ways = 1;
  double work = static_cast<double>(std::max<std::size_t>(length, 1));
  std::size_t i = 0;
  if (length > 0 && p[0] == '^') {
    starts = 1;
    i = 1;
  }
  while (i < length) {
    const char c = p[i];
    if (c == '(' || c == ')') {
      ++i;
      continue;
    }
    if (c == '%' && i + 1 < length && p[i + 1] == 'b') {
      i += 4;  // one extent, but found by scanning up to the subject's end
      work += lengths;
      continue;
    }
    if (c == '%' && i + 1 < length && std::isdigit(static_cast<unsigned char>(p[i + 1]))) {
      i += 2;  // compares a capture as long as the subject
      work += lengths;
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
      ways *= lengths;
      ++i;
    } else if (i < length && p[i] == '?') {
      ways *= 2;
      ++i;
    }
  }
  return starts * ways * work;
}

// The worst case of a pattern call (subject, pattern[, init[, plain]]) in matcher steps; refuses the
// call past MAX_PATTERN_STEPS.
double checkPatternWork(lua_State* L, bool mayBePlain, double startsPerPosition) {
  std::size_t n = 0;
  std::size_t length = 0;
  luaL_checklstring(L, 1, &n);
  const char* pattern = luaL_checklstring(L, 2, &length);
  const bool plain = mayBePlain && lua_toboolean(L, 4);
  const double steps = plain ? (static_cast<double>(n) + 1) * static_cast<double>(std::max<std::size_t>(length, 1))
                             : patternSteps(n, pattern, length, startsPerPosition);
  if (steps > MAX_PATTERN_STEPS) luaL_error(L, "pattern too complex for a subject of %d bytes", static_cast<int>(n));
  return steps;
}

// Reads and writes of a table run along its metatables' chain at worst.
double elementNanoseconds(lua_State* L, int index) {
  const bool chained = lua_getmetatable(L, index) != 0;
  if (chained) lua_pop(L, 1);
  return chained ? ELEMENT_NANOSECONDS * MAX_METATABLE_CHAIN : ELEMENT_NANOSECONDS;
}

// The elements from..to (none when to < from), as a double: the bounds may be anything.
double span(double from, double to) { return to < from ? 0 : to - from + 1; }

// What the table functions that walk a range do at worst.
enum TableWork { CONCAT, UNPACK, MOVE, INSERT, REMOVE };

double tableWorkNanoseconds(lua_State* L, TableWork kind) {
  if (lua_type(L, 1) != LUA_TTABLE) return 0;  // the function's own argument check fails at once
  const int args = lua_gettop(L);
  // As the functions read them: floats with an integral value and numeric strings count.
  auto integerArg = [L](int index, lua_Integer fallback) {
    int isNumber = 0;
    const lua_Integer value = lua_tointegerx(L, index, &isNumber);
    return isNumber ? value : fallback;
  };
  double elements = 1;
  switch (kind) {
    case CONCAT:
    case UNPACK: {
      const int first = kind == CONCAT ? 3 : 2;
      const lua_Integer from = integerArg(first, 1);
      const lua_Integer to = lua_isnoneornil(L, first + 1) ? luaL_len(L, 1) : integerArg(first + 1, 0);
      elements = span(static_cast<double>(from), static_cast<double>(to));
      break;
    }
    case MOVE: {
      elements = span(static_cast<double>(integerArg(2, 1)), static_cast<double>(integerArg(3, 0)));
      double each = elementNanoseconds(L, 1);
      if (lua_type(L, 5) == LUA_TTABLE) each = std::max(each, elementNanoseconds(L, 5));
      return elements * each;
    }
    case INSERT:
      if (args == 3) elements = span(static_cast<double>(integerArg(2, 1)), static_cast<double>(luaL_len(L, 1)) + 1);
      break;
    case REMOVE:
      if (args >= 2 && !lua_isnil(L, 2)) {
        elements = span(static_cast<double>(integerArg(2, 1)), static_cast<double>(luaL_len(L, 1)));
      }
      break;
  }
  return elements * elementNanoseconds(L, 1);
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
    engine_->deadline_ = engine_->deadlineFromNow();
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
    // Big blocks take time to fill (a long string joined or compared in one instruction).
    if (newSize - old >= CLOCK_CHECK_BYTES && std::chrono::steady_clock::now() > engine->deadline_) {
      engine->remaining_ = 0;
    }
    if (engine->remaining_ <= 0) {
      engine->remaining_ = 0;
      engine->hookStep_ = 1;
      lua_sethook(engine->state_, countHook, LUA_MASKCOUNT, 1);
    }
  }
  return moved;
}

std::chrono::steady_clock::time_point LuaEngine::deadlineFromNow() const {
  return std::chrono::steady_clock::now() +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(timeLimit_));
}

void LuaEngine::armHook() {
  hookStep_ = static_cast<int>(std::clamp<long long>(remaining_, 1, hookInterval_));
  lua_sethook(state_, countHook, LUA_MASKCOUNT, hookStep_);
}

void LuaEngine::countHook(lua_State* L, lua_Debug*) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  auto* engine = static_cast<LuaEngine*>(ud);
  engine->remaining_ -= engine->hookStep_;
  const auto now = std::chrono::steady_clock::now();
  const bool late = now > engine->deadline_;
  // Instructions that each take long (long strings compared) are looked at one by one, until they
  // are quick again.
  const bool slow = now - engine->lastHook_ > SLOW_HOOK_STEP;
  engine->lastHook_ = now;
  engine->hookInterval_ = slow ? 1 : std::min(HOOK_STEP, engine->hookInterval_ * 2);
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

void LuaEngine::requireTime(lua_State* L, double nanoseconds) {
  if (budget_ <= 0 || callDepth_ == 0) return;
  const std::chrono::duration<double, std::nano> left = deadline_ - std::chrono::steady_clock::now();
  if (left.count() < 0) spend(L, 0);  // already late: stops the script for good
  if (nanoseconds > left.count()) luaL_error(L, "%s", TIME_ERROR);
}

namespace {

LuaEngine* engineOf(lua_State* L) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  return static_cast<LuaEngine*>(ud);
}

}  // namespace

// Calls upvalue 1 with the arguments and spends the time it took from the budget.
int LuaEngine::chargedCall(lua_State* L) {
  LuaEngine* engine = engineOf(L);
  const auto start = std::chrono::steady_clock::now();
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  engine->spend(L, took.count() / NANOSECONDS_PER_INSTRUCTION);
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
  LuaEngine* engine = engineOf(L);
  engine->requireTime(L, bytes * BYTE_NANOSECONDS);
  engine->spend(L, bytes / BYTES_PER_INSTRUCTION);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 1);
  return 1;
}

// string.find, match and gsub: refused when their worst case is too large or would not end in the
// time left, else charged by time. Upvalues: the function, whether it takes a plain flag, the starts
// it may try at each position of the subject.
int LuaEngine::boundedPatternCall(lua_State* L) {
  const double steps =
      checkPatternWork(L, lua_toboolean(L, lua_upvalueindex(2)) != 0, lua_tonumber(L, lua_upvalueindex(3)));
  engineOf(L)->requireTime(L, steps * PATTERN_STEP_NANOSECONDS);
  return chargedCall(L);
}

// string.gmatch: its worst case over the whole subject is checked when it is made and again at each
// step of its iterator, which may run in a later call; each step is charged by time.
int LuaEngine::boundedGmatch(lua_State* L) {
  const double nanoseconds = checkPatternWork(L, false, 2) * PATTERN_STEP_NANOSECONDS;
  engineOf(L)->requireTime(L, nanoseconds);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, lua_gettop(L) - 1, 1);
  lua_pushnumber(L, nanoseconds);
  lua_pushcclosure(L, boundedGmatchStep, 2);
  return 1;
}

int LuaEngine::boundedGmatchStep(lua_State* L) {
  engineOf(L)->requireTime(L, lua_tonumber(L, lua_upvalueindex(2)));
  return chargedCall(L);
}

// Functions that scan their first argument, a string: refused when the scan would not end in time.
int LuaEngine::boundedLengthCall(lua_State* L) {
  const double bytes = lua_type(L, 1) == LUA_TSTRING ? static_cast<double>(lua_rawlen(L, 1)) : 0;
  engineOf(L)->requireTime(L, (bytes + 1) * BYTE_NANOSECONDS);
  return chargedCall(L);
}

// The table functions that walk a range of elements. Upvalues: the function, its TableWork.
int LuaEngine::boundedCountCall(lua_State* L) {
  const auto kind = static_cast<TableWork>(lua_tointeger(L, lua_upvalueindex(2)));
  engineOf(L)->requireTime(L, tableWorkNanoseconds(L, kind));
  return chargedCall(L);
}

namespace {

struct SortClock {
  unsigned comparisons;
  std::chrono::steady_clock::time_point mark;  // when the time since was last charged
};

}  // namespace

// table.sort runs its own comparison through sortComparison, which keeps an eye on the clock, so a
// long sort stops at the deadline or once its time has spent the budget.
int LuaEngine::boundedSort(lua_State* L) {
  LuaEngine* engine = engineOf(L);
  if (engine->budget_ <= 0 || engine->callDepth_ == 0) return chargedCall(L);
  lua_settop(L, 2);
  const bool ownComparison = !lua_isnil(L, 2);
  if (ownComparison) luaL_checktype(L, 2, LUA_TFUNCTION);
  auto* clock = static_cast<SortClock*>(lua_newuserdatauv(L, sizeof(SortClock), 0));
  clock->comparisons = 0;
  clock->mark = std::chrono::steady_clock::now();
  lua_pushcclosure(L, sortComparison, 2);  // the script's comparison (or nil) and the clock
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, 2, 0);
  // The script's comparisons count their own instructions; a plain sort is charged its time.
  if (!ownComparison) {
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - clock->mark;
    engine->spend(L, took.count() / NANOSECONDS_PER_INSTRUCTION);
  }
  return 0;
}

int LuaEngine::sortComparison(lua_State* L) {
  auto* clock = static_cast<SortClock*>(lua_touserdata(L, lua_upvalueindex(2)));
  const bool ownComparison = !lua_isnil(L, lua_upvalueindex(1));
  if (++clock->comparisons % SORT_CHECK_EVERY == 0) {
    LuaEngine* engine = engineOf(L);
    if (ownComparison) {
      engine->requireTime(L, 0);
    } else {
      const auto now = std::chrono::steady_clock::now();
      const std::chrono::duration<double, std::nano> took = now - clock->mark;
      clock->mark = now;
      engine->spend(L, took.count() / NANOSECONDS_PER_INSTRUCTION);
    }
  }
  if (!ownComparison) {
    lua_pushboolean(L, lua_compare(L, 1, 2, LUA_OPLT));
    return 1;
  }
  lua_settop(L, 2);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, 2, 1);
  return 1;
}

namespace {

// Replaces field name of the table on top with a closure of the old function and the upvalues pushed
// by pushUpvalues.
template <typename PushUpvalues>
void wrapField(lua_State* L, const char* name, lua_CFunction wrapper, PushUpvalues pushUpvalues) {
  lua_getfield(L, -1, name);
  const int count = 1 + pushUpvalues();
  lua_pushcclosure(L, wrapper, count);
  lua_setfield(L, -2, name);
}

void wrapField(lua_State* L, const char* name, lua_CFunction wrapper) {
  wrapField(L, name, wrapper, [] { return 0; });
}

}  // namespace

void LuaEngine::installBounds() {
  lua_State* L = state_;
  lua_getglobal(L, "setmetatable");
  lua_pushcclosure(L, setmetatableWithoutFinalizer, 1);
  lua_setglobal(L, "setmetatable");

  // Every library function is charged the time it took and looks at the clock when it returns; those
  // whose work grows with their arguments are refused first when it would not end in the time left.
  lua_getglobal(L, LUA_STRLIBNAME);
  wrapField(L, "rep", boundedRep);
  for (const char* name : {"find", "match", "gsub"}) {
    wrapField(L, name, boundedPatternCall, [L, name] {
      lua_pushboolean(L, std::strcmp(name, "find") == 0);  // only find takes a plain flag
      lua_pushnumber(L, std::strcmp(name, "gsub") == 0 ? 2 : 1);
      return 2;
    });
  }
  wrapField(L, "gmatch", boundedGmatch);
  for (const char* name : {"byte", "upper", "lower", "reverse", "sub", "len"}) wrapField(L, name, boundedLengthCall);
  for (const char* name : {"format", "char", "pack", "unpack", "packsize"}) wrapField(L, name, chargedCall);
  lua_pop(L, 1);

  lua_getglobal(L, LUA_TABLIBNAME);
  const std::pair<const char*, TableWork> ranges[] = {
      {"concat", CONCAT}, {"unpack", UNPACK}, {"move", MOVE}, {"insert", INSERT}, {"remove", REMOVE}};
  for (const auto& range : ranges) {
    wrapField(L, range.first, boundedCountCall, [L, &range] {
      lua_pushinteger(L, range.second);
      return 1;
    });
  }
  wrapField(L, "sort", boundedSort);
  wrapField(L, "pack", chargedCall);
  lua_pop(L, 1);

  lua_getglobal(L, LUA_UTF8LIBNAME);
  for (const char* name : {"len", "offset", "codepoint"}) wrapField(L, name, boundedLengthCall);
  wrapField(L, "char", chargedCall);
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

LuaEngine::LuaEngine() {
  // Made here, not in the initializer list: the allocator reads the members the list would set after it.
  state_ = lua_newstate(&LuaEngine::allocate, this);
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
  lastHook_ = std::chrono::steady_clock::now();
  hookInterval_ = HOOK_STEP;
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
    lastHook_ = std::chrono::steady_clock::now();
    hookInterval_ = HOOK_STEP;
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
