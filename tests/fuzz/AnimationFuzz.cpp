// An animation file played with a script whose functions record, fail, loop for ever or replay the movie.
#include <string>

#include "Anim/AnimationNode.h"
#include "Base/Log.h"
#include "Engine/AutoreleasePool.h"
#include "Engine/Director.h"
#include "Script/LuaEngine.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Set up once for the process, so the script's globals, such as the calls counter, carry over
  // from one input to the next.
  static engine::LuaEngine* lua = [] {
    engine::setLogSink([](const std::string&) {});
    engine::LuaEngine* engine = engine::LuaEngine::getInstance();
    engine->executeString(
        "instanceName = 'fuzz' calls = 0\n"
        "function tick() calls = calls + 1 end\n"
        "function fail() error('script fault') end\n"
        "function spin() while true do end end\n");
    return engine;
  }();
  const std::string path = fuzz::writeInput("fuzz.lwf", data, size);
  engine::AnimationNode* node = engine::AnimationNode::create(path, lua);
  if (node) {
    // Our own reference keeps the node valid through the updates, whatever its handlers do.
    node->retain();
    // Reaching the end starts the root movie again, so a long update can pass through it
    // repeatedly.
    node->addEventHandler(engine::AnimationNode::DONE_EVENT,
                          [node] { node->gotoAndPlayMovie(engine::AnimationNode::ROOT_MOVIE, 1); });
    // One frame, half a second, then a jump of 1000 seconds.
    for (float dt : {1.0f / 60, 0.5f, 1000.0f}) node->update(dt);
    node->fitForHeight(1136, 640);
    node->release();
  }
  engine::AutoreleasePool::getInstance()->clear();
  engine::Director::getInstance()->reset();
  return 0;
}
