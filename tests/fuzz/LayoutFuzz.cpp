// A layout file: its node tree, then its timeline on that tree, shown at a few frames and played.
#include <string>

#include "Base/Log.h"
#include "Engine/AutoreleasePool.h"
#include "Engine/Node.h"
#include "Files/FileUtils.h"
#include "Layout/ActionTimeline.h"
#include "Layout/CSLoader.h"
#include "TempDir.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    engine::setLogSink([](const std::string&) {});  // every broken file logs a line
    engine::FileUtils::getInstance()->addSearchPath(testenv::processTempDir(), true);
    return true;
  }();
  (void)ready;
  fuzz::writeInput("fuzz.csb", data, size);
  engine::Node* root = engine::CSLoader::createNode("fuzz.csb");
  engine::ActionTimeline* timeline = engine::CSLoader::createTimeline("fuzz.csb");
  if (root && timeline) {
    root->runAction(timeline);
    for (int frame : {0, timeline->getDuration() / 2, timeline->getDuration()}) timeline->gotoFrameAndPause(frame);
    timeline->gotoFrameAndPlay(0, true);
    for (int i = 0; i < 3; ++i) timeline->step(1.0f / 60);
    root->stopAllActions();
  }
  engine::AutoreleasePool::getInstance()->clear();
  return 0;
}
