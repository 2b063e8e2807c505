/*
 * Walks the resource directory for .csb files, parses each as JSON, gathers the class names of its
 * node tree and expects the loader to have a reader for each name. The readers have to be
 * registered before the walk, and the loader is finalized after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "App/AppRegistry.h"
#include "Base/RapidJson.h"
#include "Core/GameCSLoader.h"
#include "Engine/EngineTest.h"
#include "Layout/CSLoader.h"

namespace {

// Every class named in a layout node tree.
void collectClasses(const rapidjson::Value& node, std::vector<std::string>& classes) {
  // Ends the recursion quietly on anything that is not an object. Names are not made unique, so a
  // class used twice is looked up twice.
  if (!node.IsObject()) return;
  auto cls = node.FindMember("class");
  if (cls != node.MemberEnd() && cls->value.IsString()) classes.push_back(cls->value.GetString());
  auto children = node.FindMember("children");
  if (children == node.MemberEnd() || !children->value.IsArray()) return;
  for (const auto& child : children->value.GetArray()) collectClasses(child, classes);
}

}  // namespace

// The loader builds a plain node for a class without a reader; in a shipped layout that is a fault.
TEST(ShippedLayoutTest, EveryClassNamedByAShippedLayoutHasAReader) {
  AppRegistry::registerReaders();
  const engine::CSLoader* loader = engine::CSLoader::getInstance();
  const std::filesystem::path root = std::filesystem::path(TARVO_RESOURCES_DIR) / "csbs";
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".csb") continue;
    ++files;
    const std::string name = std::filesystem::relative(entry.path(), root).string();
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    // A file that can't be parsed ends the test, while a missing reader below is noted and the
    // walk goes on, so one run lists them all.
    ASSERT_FALSE(document.HasParseError()) << name;
    ASSERT_TRUE(document.IsObject() && document.HasMember("root")) << name;
    std::vector<std::string> classes;
    collectClasses(document["root"], classes);
    for (const std::string& cls : classes) {
      EXPECT_TRUE(loader->isReaderRegistered(cls + "Reader")) << name << " names " << cls << ", which has no reader";
    }
  }
  // With no layout found the loop would check nothing and still pass.
  EXPECT_GT(files, 0);
  GameCSLoader::finalize();
}
