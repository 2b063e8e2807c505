#include "Script/LuaEngine.h"

#include <gtest/gtest.h>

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

}  // namespace
