#include "Script/LuaEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

extern "C" {
#include <lauxlib.h>
}

#include "Base/Log.h"
#include "Files/FileUtils.h"
#include "TempDir.h"

namespace {

class LuaEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogSink([this](const std::string& line) { logs_ += line + "\n"; });
    lua_ = engine::LuaEngine::getInstance();
  }
  void TearDown() override {
    engine::LuaEngine::destroyInstance();
    engine::setLogSink(nullptr);
  }
  std::string global(const char* name) {
    lua_getglobal(lua_->getLuaState(), name);
    const char* s = lua_tostring(lua_->getLuaState(), -1);
    std::string value = s ? s : "<nil>";
    lua_pop(lua_->getLuaState(), 1);
    return value;
  }
  engine::LuaEngine* lua_ = nullptr;
  std::string logs_;
};

int g_calls = 0;
std::string g_lastArg;
int recordCall(lua_State* L) {
  ++g_calls;
  g_lastArg = luaL_checkstring(L, 1);
  return 0;
}

TEST_F(LuaEngineTest, RunsFilesCallsGlobalsAndRegisteredFunctions) {
  const std::string path = testenv::processTempDir() + "/lua_engine_test.lua";
  std::ofstream(path) << "count = 0\nfunction bump() count = count + 1; report('n' .. count) end\n";

  g_calls = 0;
  lua_->registerFunction("report", &recordCall);
  EXPECT_EQ(lua_->executeScriptFile(path), 0);
  EXPECT_EQ(lua_->executeGlobalFunction("bump"), 0);
  EXPECT_EQ(lua_->executeGlobalFunction("bump"), 0);
  EXPECT_EQ(g_calls, 2);
  EXPECT_EQ(g_lastArg, "n2");

  // Running the file again redefines its globals.
  EXPECT_EQ(lua_->executeScriptFile(path), 0);
  EXPECT_EQ(global("count"), "0");
}

TEST_F(LuaEngineTest, ErrorsAreReportedNotFatal) {
  EXPECT_NE(lua_->executeScriptFile("/nonexistent/script.lua"), 0);
  EXPECT_NE(lua_->executeString("this is not lua"), 0);
  EXPECT_NE(lua_->executeString("error('boom')"), 0);
  EXPECT_NE(lua_->executeGlobalFunction("missing"), 0);
  EXPECT_NE(logs_.find("boom"), std::string::npos);
  EXPECT_EQ(lua_gettop(lua_->getLuaState()), 0);
}

TEST_F(LuaEngineTest, StateIsSandboxed) {
  const char* hidden[] = {"io", "os", "package", "debug", "dofile", "loadfile", "load", "require"};
  for (const char* name : hidden) EXPECT_EQ(global(name), "<nil>") << name;
  EXPECT_EQ(lua_->executeString("result = string.format('%d', math.max(1, 2)) .. table.concat({'a'})"), 0);
  EXPECT_EQ(global("result"), "2a");
  EXPECT_NE(lua_->executeString("string.dump(print)"), 0);
  // Bytecode is refused: text chunks only.
  EXPECT_NE(lua_->executeString(std::string("\x1bLua", 4)), 0);
}

TEST_F(LuaEngineTest, RunawayScriptsAreStoppedByTheInstructionBudget) {
  lua_->setInstructionBudget(100000);
  const char* runaway[] = {
      "while true do end",
      // Catching the error inside the script does not keep it alive.
      "while true do pcall(function() while true do end end) end",
  };
  for (const char* code : runaway) {
    logs_.clear();
    EXPECT_NE(lua_->executeString(code), 0) << code;
    EXPECT_NE(logs_.find("instruction budget exceeded"), std::string::npos) << code;
  }
  EXPECT_EQ(lua_->executeString("function spin() while true do end end"), 0);
  EXPECT_NE(lua_->executeGlobalFunction("spin"), 0);

  // Each call gets a fresh budget: a second short call runs, and so does work just under the limit.
  EXPECT_EQ(lua_->executeString("n = 0 for i = 1, 1000 do n = n + i end"), 0);
  EXPECT_EQ(global("n"), "500500");
  EXPECT_EQ(lua_->executeString("for i = 1, 20000 do end"), 0);
  EXPECT_EQ(lua_gettop(lua_->getLuaState()), 0);
}

// Work that the count hook never sees: finalizers, single library calls and memory.
TEST_F(LuaEngineTest, FinalizersLibraryWorkAndMemoryAreBounded) {
  const auto start = std::chrono::steady_clock::now();
  struct Case {
    const char* code;
    const char* error;  // in the log; null: the script runs
  } cases[] = {
      {"setmetatable({}, {__gc = function() while true do end end})", "finalizers (__gc) are not allowed"},
      {"local mt = {} setmetatable({}, mt) mt.__gc = function() while true do end end", nullptr},
      {"s = string.rep('', 1e15)", nullptr},
      {"s = string.rep('x', 2^31 - 2)", "string.rep result longer than"},
      {"s = ('ab'):rep(1e15, '')", "string.rep result longer than"},
      {"string.find(('a'):rep(300), '.-.-.-.-b')", "pattern too complex"},
      {"for w in ('a'):rep(300):gmatch('.-.-.-.-b') do end", "pattern too complex"},
      {"s = ('a'):rep(300):gsub('.-.-.-.-b', '')", "pattern too complex"},
      {"string.find(('a'):rep(1e6), ('a'):rep(1e4) .. 'b', 1, true)", "pattern too complex"},
      // Each call is bounded, and many of them spend the one budget (of instructions, or of time on a
      // busy machine).
      {"local s = ('a'):rep(5000) for i = 1, 1e6 do s:find('a*b') end", "budget exceeded"},
      {"for i = 1, 1e6 do local s = ('x'):rep(1e6) end", "budget exceeded"},
      {"local t = {} for i = 1, 1e6 do t[i] = ('x'):rep(100) .. i end s = table.concat(t)", "budget exceeded"},
      // Copies and comparisons of long strings inside single instructions.
      {"local s = ('x'):rep(1e6) for i = 1, 1e6 do local t = s .. i end", "budget exceeded"},
      {"local a, b = ('x'):rep(1e6) .. 'a', ('x'):rep(1e6) .. 'b' while true do local _ = a == b end",
       "time budget exceeded"},
      {"s = ('x'):rep(10):gsub('x', 'yy')", nullptr},
  };
  lua_->setMemoryLimit(32u * 1024 * 1024);
  for (const Case& c : cases) {
    logs_.clear();
    const int result = lua_->executeString(c.code);
    if (c.error) {
      EXPECT_NE(result, 0) << c.code;
      EXPECT_NE(logs_.find(c.error), std::string::npos) << c.code << "\n" << logs_;
    } else {
      EXPECT_EQ(result, 0) << c.code << "\n" << logs_;
    }
  }
  EXPECT_EQ(global("s"), "yyyyyyyyyyyyyyyyyyyy");
  // The memory cap holds without any budget too.
  lua_->setInstructionBudget(0);
  logs_.clear();
  EXPECT_NE(lua_->executeString("local t = {} for i = 1, 100 do t[i] = ('x'):rep(1e6) .. i end"), 0);
  EXPECT_NE(logs_.find("not enough memory"), std::string::npos) << logs_;
  EXPECT_LT(lua_->getMemoryUsed(), 32u * 1024 * 1024);
  // Closing runs no script finalizer, and the whole lot took far less than a single unbounded call.
  engine::LuaEngine::destroyInstance();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// Library work that runs long inside one call, measured against a short time limit with the instruction
// budget out of the way: no call may end more than a tenth past its limit.
TEST_F(LuaEngineTest, NoCallRunsMoreThanATenthPastItsTimeLimit) {
  lua_->setInstructionBudget(2000000000);
  lua_->setTimeLimit(5.0);
  lua_->setMemoryLimit(256u * 1024 * 1024);
  ASSERT_EQ(lua_->executeString("numbers = {} for i = 1, 2e6 do numbers[i] = (i * 7919) % 1000003 end "
                                "letters = {} for i = 1, 1e6 do letters[i] = 'x' end "
                                "wide = ('\xc3\xa9'):rep(2e6) long = ('x'):rep(1.5e7) "
                                "chained = {} for i = 1, 1999 do chained = setmetatable({}, {__index = chained}) end"),
            0)
      << logs_;
  lua_->setTimeLimit(0.3);
  const char* const snippets[] = {
      // A balanced match scans to the subject's end from every start.
      "string.find(('('):rep(1e5), '%b()')",
      "local s = ('('):rep(1500) for i = 1, 1e9 do s:find('%b()') end",
      "local s = ('('):rep(1500) for w in s:gmatch('%b()') do end for i = 1, 1e9 do s:gsub('%b()', '') end",
      "table.sort(numbers)",
      "for i = 1, 1e9 do utf8.len(wide) end",
      "for i = 1, 1e9 do utf8.offset(wide, 1e6) end",
      "for i = 1, 1e9 do local s = table.concat(letters) end",
      "for i = 1, 1e9 do local s = long:rep(1) end",
      "table.move({}, 1, 1 << 26, 2)",
      "table.insert(setmetatable({}, {__len = function() return 1 << 26 end}), 1, 0)",
      // Each element read walks the whole chain of metatables.
      "local t = {table.unpack(chained, 1, 2e5)}",
      "local a, b = long .. 'a', long .. 'b' while true do local _ = a == b end",
  };
  for (const char* code : snippets) {
    logs_.clear();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(lua_->executeString(code), 0) << code;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_LE(took.count(), 0.33) << code;
    EXPECT_TRUE(logs_.find("time budget exceeded") != std::string::npos ||
                logs_.find("pattern too complex") != std::string::npos)
        << code << "\n"
        << logs_;
  }

  // What the bounds let through still works as the library does.
  lua_->setInstructionBudget(engine::LuaEngine::DEFAULT_INSTRUCTION_BUDGET);
  lua_->setTimeLimit(1.0);
  const char* const working =
      "local t = {5, 3, 9, 1} table.sort(t) local u = {5, 3, 9, 1} table.sort(u, function(a, b) return a > b end) "
      "local words = {} for w in ('(a)(b(c))d'):gmatch('%b()') do words[#words + 1] = w end "
      "local v = {1, 2, 3} table.insert(v, 1, 0) table.remove(v, 2) "
      "result = table.concat(t, ',') .. ' ' .. table.concat(u, ',') .. ' ' .. table.concat(words, '|') .. ' ' .. "
      "table.concat(v, ',') .. ' ' .. utf8.len('\xc3\xa9t\xc3\xa9') .. ' ' .. utf8.offset('\xc3\xa9t\xc3\xa9', 3) .. "
      "' ' .. select(2, ('x(y)z'):find('%b()')) .. ' ' .. table.concat(table.move({1, 2, 3}, 1, 3, 2), ',')";
  EXPECT_EQ(lua_->executeString(working), 0) << logs_;
  EXPECT_EQ(global("result"), "1,3,5,9 9,5,3,1 (a)|(b(c)) 0,2,3 3 4 4 1,1,2,3");
  logs_.clear();
  EXPECT_NE(lua_->executeString("table.sort({1, 'a', 2})"), 0);
  EXPECT_NE(logs_.find("attempt to compare"), std::string::npos) << logs_;
  EXPECT_EQ(lua_gettop(lua_->getLuaState()), 0);
}

TEST_F(LuaEngineTest, CallsInABudgetScopeShareOneBudget) {
  lua_->setInstructionBudget(100000);
  ASSERT_EQ(lua_->executeString("runs = 0 function spin() runs = runs + 1 for i = 1, 30000 do end end"), 0);
  {
    engine::LuaEngine::BudgetScope frame(lua_);
    for (int i = 0; i < 10; ++i) lua_->executeGlobalFunction("spin");
  }
  EXPECT_EQ(global("runs"), "4");  // the fourth call ran out of the budget; the rest did not start
  EXPECT_EQ(lua_->executeGlobalFunction("spin"), 0);  // out of the scope: a fresh budget again
  EXPECT_EQ(global("runs"), "5");
  EXPECT_EQ(lua_gettop(lua_->getLuaState()), 0);
}

}  // namespace
