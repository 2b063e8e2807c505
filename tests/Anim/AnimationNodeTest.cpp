/*
 * Plays small JSON movies from a temporary folder, and the shipped ones, through
 * engine::AnimationNode, and checks loading, frame timing, events and calls into Lua. The fixture
 * collects log lines in logs_ and the arguments that scripts pass to recordCall in calls_, so a
 * test compares both with what it expects. Time moves in two ways: step() ticks a running scene
 * that holds the node, while node->update() advances a node that has no parent. Scripts are run
 * before the node is created, because creation already reads the instance name from Lua.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Anim/AnimationNode.h"

extern "C" {
#include <lauxlib.h>
}

#include "Anim/AnimationData.h"
#include "Base/Log.h"
#include "Engine/EngineTest.h"
#include "Engine/Scene.h"
#include "Script/LuaEngine.h"
#include "TempDir.h"

namespace {

// A Lua C function can't capture the fixture, so recordCall reaches the running test's calls_
// through this pointer. It is null outside SetUp to TearDown, and a call made then is dropped.
std::vector<std::string>* g_calls = nullptr;

// Lua global: records its name argument (or "-" without one).
int recordCall(lua_State* L) {
  // Compares the exact type, since lua_isstring would also accept a number. A nil, a number or no
  // argument at all is recorded as "-".
  if (g_calls) g_calls->push_back(lua_type(L, 1) == LUA_TSTRING ? lua_tostring(L, 1) : "-");
  return 0;
}

class AnimationNodeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The sink holds this, so TearDown has to replace it before the fixture is destroyed.
    engine::setLogSink([this](const std::string& line) { logs_ += line + "\n"; });
    lua_ = engine::LuaEngine::getInstance();
    lua_->registerFunction("record", &recordCall);
    g_calls = &calls_;
  }
  void TearDown() override {
    // Cleared before the Lua engine goes, so nothing run during its destruction can write to
    // calls_.
    g_calls = nullptr;
    engine::LuaEngine::destroyInstance();
    engine::setLogSink(nullptr);
    EngineTest::TearDown();
  }
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = dir_ / name;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is handed to a loader. Writing the same name again replaces the old content.
    std::ofstream(path) << text;
    return path;
  }

  testenv::TempDir dir_;
  engine::LuaEngine* lua_ = nullptr;
  std::vector<std::string> calls_;
  std::string logs_;
};

// A 3-frame root movie at 10 frames per second: "tick" at frame 2 and "last" at frame 3.
const char* kThreeFrames = R"({
  "frameRate": 10, "stage": [640, 1840], "instanceNameGlobal": "instanceName",
  "movies": {
    "_root": {"frames": 3, "calls": [{"frame": 2, "function": "tick"}, {"frame": 3, "function": "last"}],
              "events": [{"frame": 2, "event": "hit"}]},
    "other": {"frames": 2}
  }
})";

TEST_F(AnimationNodeTest, BrokenFilesDoNotLoad) {
  // reason is only a fragment of the expected log line. Frames count from 1 to the movie's frame
  // count, so a call at frame 3 of a 2-frame movie is refused.
  struct Case {
    const char* text;
    const char* reason;
  } cases[] = {
      {"not json", "at offset"},
      {"[]", "not an animation object"},
      {R"({"movies": {"_root": {"frames": 1}}})", "stage"},
      {R"({"stage": [640, 0], "movies": {"_root": {"frames": 1}}})", "stage"},
      {R"({"stage": [640, 1136], "movies": {}})", "no movies"},
      {R"({"stage": [640, 1136], "movies": {"_root": {"frames": 0}}})", "frame count"},
      {R"({"stage": [640, 1136], "frameRate": 0, "movies": {"_root": {"frames": 1}}})", "frame rate"},
      {R"({"stage": [640, 1136], "movies": {"_root": {"frames": 2, "calls": [{"frame": 3, "function": "f"}]}}})",
       "movie _root: a call"},
      {R"({"stage": [640, 1136], "movies": {"_root": {"frames": 2, "calls": [{"frame": 1, "function": 5}]}}})",
       "a call"},
      {R"({"stage": [640, 1136], "movies": {"_root": {"frames": 2, "events": [{"frame": 1}]}}})", "an event"},
  };
  for (const Case& c : cases) {
    // Every case reuses broken.lwf, and clearing the log makes sure the reason found belongs to
    // this case and not to an earlier one.
    logs_.clear();
    EXPECT_EQ(engine::AnimationNode::create(write("broken.lwf", c.text), lua_), nullptr) << c.text;
    EXPECT_NE(logs_.find("cannot load animation"), std::string::npos) << c.text;
    EXPECT_NE(logs_.find(c.reason), std::string::npos) << c.text << "\n" << logs_;
  }
  EXPECT_EQ(engine::AnimationNode::create(dir_ / "missing.lwf", lua_), nullptr);
  EXPECT_NE(logs_.find("file not found"), std::string::npos);
}

TEST_F(AnimationNodeTest, PlaysFramesOnTheSchedulerClockWithTheInstanceName) {
  lua_->executeString(
      "instanceName = 'fx_7'\n"
      "function tick(name) record('tick:' .. name) end\n"
      "function last(name) record('last:' .. name) end");
  engine::Scene* scene = runSceneOnView();
  auto* node = engine::AnimationNode::create(write("three.lwf", kThreeFrames), lua_);
  ASSERT_NE(node, nullptr);
  // The file's instanceNameGlobal names the Lua global to read, and the value is already there
  // before the node joins a scene.
  EXPECT_EQ(node->getInstanceName(), "fx_7");
  int hits = 0, dones = 0;
  node->addEventHandler("hit", [&] { ++hits; });
  node->addEventHandler(engine::AnimationNode::DONE_EVENT, [&] { ++dones; });
  node->fitForHeight(640, 1136);
  // Only the height counts: 1136 / 1840 is about 0.617, while the equal widths of 640 would give
  // 1.
  EXPECT_FLOAT_EQ(node->getScale(), 1136.0f / 1840.0f);
  scene->addChild(node);

  // 0.1 s per frame; six 1/60 s frames make one animation frame.
  step(6);
  // The first 0.1 s brings up frame 1, not frame 2, so frame n is shown after 6 * n ticks.
  EXPECT_EQ(node->getCurrentFrame(), 1);
  EXPECT_TRUE(calls_.empty());
  step(6);
  EXPECT_EQ(node->getCurrentFrame(), 2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"tick:fx_7"}));
  EXPECT_EQ(hits, 1);
  step(6);
  // Reaching the last frame runs its call, sends the done event and stops the movie, all within
  // the same period.
  EXPECT_EQ(calls_, (std::vector<std::string>{"tick:fx_7", "last:fx_7"}));
  EXPECT_EQ(dones, 1);
  EXPECT_FALSE(node->isPlaying());
  step(30);
  EXPECT_EQ(dones, 1);

  // Another movie, from a frame past its end: clamped to its last frame.
  EXPECT_TRUE(node->gotoAndPlayMovie("other", 9));
  // Frame 9 of "other" becomes 2, its last, so a single period shows it and sends done a second
  // time.
  step(6);
  EXPECT_EQ(node->getCurrentMovie(), "other");
  EXPECT_EQ(node->getCurrentFrame(), 2);
  EXPECT_EQ(dones, 2);
  EXPECT_FALSE(node->gotoAndPlayMovie("nope", 1));
}

TEST_F(AnimationNodeTest, DoneHandlerReplayingRootLoopsAndOneLongFrameIsBounded) {
  // Without a Lua engine the movie's calls have nowhere to go, but frames and events still run.
  auto* node = engine::AnimationNode::create(write("three.lwf", kThreeFrames), nullptr);
  ASSERT_NE(node, nullptr);
  int dones = 0;
  node->addEventHandler("done", [&] {
    ++dones;
    node->gotoAndPlayMovie(engine::AnimationNode::ROOT_MOVIE, 1);
  });
  // No scene holds this node, so the test keeps its own reference until the release at the end.
  node->retain();
  node->update(0.9f);  // nine frames: three loops
  EXPECT_EQ(dones, 3);
  EXPECT_TRUE(node->isPlaying());
  // At 10 frames per second this asks for 10,000 frames. The update stops at
  // MAX_FRAMES_PER_UPDATE, and every third frame ends a loop, hence the division by 3.
  node->update(1000.0f);
  EXPECT_EQ(dones, 3 + engine::AnimationNode::MAX_FRAMES_PER_UPDATE / 3);
  // The rest of that long frame is dropped, not shown later.
  node->update(0.1f);
  // Frame 1 comes next only if the capped update ended on a loop's last frame, so this check
  // relies on the cap being a multiple of 3.
  EXPECT_EQ(node->getCurrentFrame(), 1);
  EXPECT_EQ(dones, 3 + engine::AnimationNode::MAX_FRAMES_PER_UPDATE / 3);
  node->release();
}

TEST_F(AnimationNodeTest, CallsThatFailOrRemoveTheNodeAreSafe) {
  lua_->executeString(
      "instanceName = 7\n"  // not a text: calls go without a name
      "function tick() record(nil) end\n"
      "function last() error('script fault') end");
  engine::Scene* scene = runSceneOnView();
  auto* node = engine::AnimationNode::create(write("three.lwf", kThreeFrames), lua_);
  ASSERT_NE(node, nullptr);
  EXPECT_NE(logs_.find("set no instance name"), std::string::npos);
  node->retain();  // the test looks at it after the scene has let go
  scene->addChild(node);
  // The node leaves its parent from inside its own update, which must still be able to finish.
  node->addEventHandler("hit", [node] { node->removeFromParent(); });
  // Twelve ticks reach frame 2, where tick records "-" because it passes nil, and hit removes the
  // node.
  step(12);
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(calls_, (std::vector<std::string>{"-"}));
  // Off the scene it no longer advances.
  int dones = 0;
  node->addEventHandler("done", [&] { ++dones; });
  step(30);
  EXPECT_EQ(dones, 0);
  node->release();
}

// 2,000 calls at one frame to a function that loops: the update as a whole spends one budget.
TEST_F(AnimationNodeTest, CallsOfOneUpdateShareOneBudget) {
  std::string calls;
  for (int i = 0; i < 2000; ++i) calls += std::string(i ? "," : "") + R"({"frame": 1, "function": "spin"})";
  const std::string file = R"({"frameRate": 10, "stage": [640, 1840], "movies": {"_root": {"frames": 2, "calls": [)" +
                           calls + "]}}}";
  lua_->executeString("function spin() record('spin') for i = 1, 100000 do end end");
  auto* node = engine::AnimationNode::create(write("spin.lwf", file), lua_);
  ASSERT_NE(node, nullptr);
  node->retain();
  node->update(0.1f);
  // A budget of 1,000,000 instructions holds about ten loops of 100,000.
  EXPECT_GE(calls_.size(), 5u);
  // spin records before it loops, so the call cut off by the budget counts too: ten whole loops
  // and one broken off make 11. A budget for each call would let all 2,000 record.
  EXPECT_LE(calls_.size(), 11u);
  node->release();
}

// Every shipped animation loads, and its script runs in the sandbox and defines what its calls name.
TEST_F(AnimationNodeTest, ShippedAnimationsLoadWithTheirScripts) {
  const std::filesystem::path root = std::filesystem::path(TARVO_RESOURCES_DIR) / "lwf";
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".lwf") continue;
    ++files;
    std::filesystem::path script = entry.path();
    // Each animation has its script beside it under the same name, and the script runs first so
    // that its functions exist when the node is created.
    script.replace_extension(".lua");
    logs_.clear();
    EXPECT_EQ(lua_->executeScriptFile(script.string()), 0) << script << logs_;
    lua_->executeString("instanceName = 'shipped'");
    auto* node = engine::AnimationNode::create(entry.path().string(), lua_);
    ASSERT_NE(node, nullptr) << entry.path() << logs_;
    EXPECT_TRUE(node->isPlaying());
    EXPECT_EQ(node->getCurrentMovie(), engine::AnimationNode::ROOT_MOVIE);
  }
  // A lower limit, so that an empty or wrong folder can't pass with nothing checked.
  EXPECT_GE(files, 12);
}

// The shipped telop reports each text set with setTelop once, after one loop of its animation.
TEST_F(AnimationNodeTest, ShippedTelopFinishesEachTextOnce) {
  // The shipped script reports through a global of this name, so recordCall stands in for the
  // game's function and notes "-" for a call without a string.
  lua_->registerFunction("finishTelop", &recordCall);
  const std::string dir = std::string(TARVO_RESOURCES_DIR) + "/lwf/Effect/";
  ASSERT_EQ(lua_->executeScriptFile(dir + "UI_match_telop.lua"), 0);
  auto* node = engine::AnimationNode::create(dir + "UI_match_telop.lwf", lua_);
  ASSERT_NE(node, nullptr);
  node->retain();
  node->addEventHandler("done", [node] { node->gotoAndPlayMovie(engine::AnimationNode::ROOT_MOVIE, 1); });
  node->update(1.0f);  // one loop with nothing set
  EXPECT_TRUE(calls_.empty());
  lua_->executeString("setTelop('TURN', 3) setSpEffect('HOME', 2, 5)");
  node->update(1.0f);
  // The done handler has restarted the movie, so this second loop would add another entry if the
  // text were reported once per loop.
  node->update(1.0f);
  EXPECT_EQ(calls_, (std::vector<std::string>{"-"}));
  node->release();
}

}  // namespace
