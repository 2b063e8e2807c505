#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Sprite.h"
#include "Files/FileUtils.h"
#include "Layout/ActionTimeline.h"
#include "Layout/CSLoader.h"
#include "Layout/LayoutTest.h"
#include "Layout/NodeReader.h"
#include "Layout/ObjectExtensionData.h"
#include "UI/Button.h"
#include "UI/ImageView.h"
#include "UI/PageView.h"
#include "UI/ScrollView.h"
#include "TempDir.h"
#include "UI/Text.h"

using engine::CSLoader;
using engine::Node;
using engine::ObjectExtensionData;

namespace {

// Reads "OrderNode" as a plain node; the test only watches the hook.
class OrderNodeReader : public engine::NodeReader {};

}  // namespace

class CSLoaderTest : public LayoutTest {};

TEST_F(CSLoaderTest, UnreadableFilesGiveNullAndOneClearLogLine) {
  struct Case {
    const char* file;
    const char* reason;
  };
  for (const Case& c :
       {Case{"missing.csb", "file not found"}, Case{"broken.csb", "at offset"}, Case{"noroot.csb", "no root node"}}) {
    logLines.clear();
    EXPECT_EQ(CSLoader::createNode(c.file), nullptr) << c.file;
    ASSERT_EQ(logLines.size(), 1u) << c.file;
    EXPECT_NE(logLines[0].find(std::string("cannot load layout ") + c.file), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find(c.reason), std::string::npos) << logLines[0];
  }
  EXPECT_EQ(CSLoader::createTimeline("missing.csb"), nullptr);
  EXPECT_EQ(CSLoader::createTimeline("broken.csb"), nullptr);
  // A file that embeds itself stops at the nesting limit instead of recursing forever.
  logLines.clear();
  Node* loop = CSLoader::createNode("selfembed.csb");
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(logged("embeds too deep"));
}

TEST_F(CSLoaderTest, BuildsTheEngineClassesWithTheirProperties) {
  Node* root = CSLoader::createNode("nodes.csb");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getName(), "Root");

  auto* pic = dynamic_cast<engine::Sprite*>(root->getChildByName("Pic"));
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->getPosition(), engine::Vec2(10, 20));
  EXPECT_EQ(pic->getAnchorPoint(), engine::Vec2(0, 1));
  EXPECT_EQ(pic->getContentSize(), engine::Size(30, 40));
  EXPECT_FLOAT_EQ(pic->getScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(pic->getScaleY(), 3.0f);
  EXPECT_FLOAT_EQ(pic->getRotation(), 45.0f);
  EXPECT_FALSE(pic->isVisible());
  EXPECT_EQ(pic->getLocalZOrder(), 3);
  EXPECT_EQ(pic->getColor(), engine::Color3B(255, 0, 128));
  EXPECT_EQ(pic->getOpacity(), 100);
  EXPECT_EQ(pic->getTag(), 7);
  ObjectExtensionData* extension = ObjectExtensionData::get(pic);
  ASSERT_NE(extension, nullptr);
  EXPECT_EQ(extension->getActionTag(), 11);
  EXPECT_EQ(extension->getCustomProperty(), "serial[1-4].png");
  EXPECT_EQ(ObjectExtensionData::get(root), nullptr);

  auto* label = dynamic_cast<engine::ui::Text*>(root->getChildByName("Label"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "ST_UI_TEST");
  EXPECT_FLOAT_EQ(label->getFontSize(), 24.0f);
  EXPECT_EQ(label->getContentSize(), engine::Size(200, 50));
  EXPECT_EQ(label->getTextHorizontalAlignment(), engine::TextHAlignment::CENTER);

  auto* button = dynamic_cast<engine::ui::Button*>(root->getChildByName("Btn"));
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isTouchEnabled());
  EXPECT_EQ(button->getTitleText(), "OK");
  EXPECT_EQ(button->getContentSize(), engine::Size(120, 60));

  auto* list = dynamic_cast<engine::ui::ScrollView*>(root->getChildByName("List"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getInnerContainerSize(), engine::Size(300, 600));
  EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -400.0f);  // the top is shown
  auto* row = dynamic_cast<engine::ui::ImageView*>(list->getChildByName("Row"));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getParent(), list->getInnerContainer());
  EXPECT_TRUE(row->isScale9Enabled());
  EXPECT_EQ(row->getCapInsets(), engine::Rect(4, 5, 6, 7));

  auto* pages = dynamic_cast<engine::ui::PageView*>(root->getChildByName("Pages"));
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->getPageCount(), 2);
  EXPECT_EQ(pages->getPage(1)->getName(), "P2");

  // An unknown class is built as a plain node and logged.
  Node* unknown = root->getChildByName("Unknown");
  ASSERT_NE(unknown, nullptr);
  EXPECT_TRUE(logged("no reader MysteryReader"));
}

TEST_F(CSLoaderTest, HookRunsAfterEachSubtreeInLayoutOrderButNeverForTheRoot) {
  static OrderNodeReader reader;
  CSLoader::getInstance()->registReaderObject("OrderNodeReader", [] { return &reader; });
  std::vector<std::string> order;
  Node* root = CSLoader::createNode("order.csb", [&](engine::Ref* ref) {
    auto* node = dynamic_cast<Node*>(ref);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getParent(), nullptr);  // added to its parent before the hook
    order.push_back(node->getName());
  });
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(order, (std::vector<std::string>{"A1", "A", "B", "E1", "C1", "C"}));

  // The embedding node's keys override the embedded root's; its children follow the file's.
  Node* embedded = root->getChildByName("C");
  ASSERT_NE(embedded, nullptr);
  EXPECT_EQ(embedded->getPosition(), engine::Vec2(5, 6));
  ASSERT_EQ(embedded->getChildrenCount(), 2);
  EXPECT_EQ(embedded->getChildren()[0]->getName(), "E1");
  EXPECT_EQ(embedded->getChildren()[1]->getName(), "C1");
  ASSERT_NE(ObjectExtensionData::get(embedded), nullptr);
  EXPECT_EQ(ObjectExtensionData::get(embedded)->getActionTag(), 9);
}

TEST_F(CSLoaderTest, MistypedValuesAreSkippedAndNumbersSaturate) {
  Node* root = CSLoader::createNode("mistyped.csb");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getTag(), INT_MAX);
  EXPECT_EQ(root->getLocalZOrder(), INT_MIN);
  EXPECT_EQ(root->getPosition(), engine::Vec2(FLT_MAX, 5));
  ASSERT_EQ(root->getChildrenCount(), 1u);  // only the object among the children
  Node* pic = root->getChildByName("Pic");
  ASSERT_NE(pic, nullptr);

  // Tracks, key frames and animations that are not objects are left out.
  engine::ActionTimeline* timeline = CSLoader::createTimeline("mistyped.csb");
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->getDuration(), INT_MAX);
  EXPECT_NE(timeline->getAnimationInfo("all"), nullptr);
  scene->addChild(root);
  root->runAction(timeline);
  // Key frames at both ends of the int range: the tween between them stays finite.
  timeline->gotoFrameAndPause(0);
  EXPECT_NEAR(pic->getRotation(), 45.0f, 0.01f);
  // A rate of 1e30 frames a second would make one step walk frames forever.
  EXPECT_EQ(timeline->getFrameRate(), 1000.0f);
  timeline->gotoFrameAndPlay(0, true);
  step();
  EXPECT_TRUE(timeline->isPlaying());
}

// A file read once is not read again while it stays the same, but a file written again (renamed over,
// in place, or broken) is read anew at the next load.
TEST_F(CSLoaderTest, AFileWrittenAgainIsReadAnew) {
  testenv::TempDir dir("layout");
  const std::string path = dir / "row.csb";
  auto write = [&](const std::string& name) {
    return "{\"root\": {\"class\": \"Node\", \"name\": \"" + name + "\"}}";
  };
  auto* files = engine::FileUtils::getInstance();
  ASSERT_TRUE(files->writeStringToFile(write("first"), path));
  for (int i = 0; i < 3; ++i) {
    Node* node = CSLoader::createNode(path);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getName(), "first");
  }
  ASSERT_TRUE(files->writeStringToFile(write("second"), path));
  EXPECT_EQ(CSLoader::createNode(path)->getName(), "second");
  // Rewritten in place with as many bytes.
  std::ofstream(path, std::ios::trunc) << write("thirds");
  EXPECT_EQ(CSLoader::createNode(path)->getName(), "thirds");
  std::ofstream(path, std::ios::trunc) << "{\"root\": ";
  logLines.clear();
  EXPECT_EQ(CSLoader::createNode(path), nullptr);
  EXPECT_TRUE(logged("at offset"));
  std::filesystem::remove(path);
  logLines.clear();
  EXPECT_EQ(CSLoader::createNode(path), nullptr);
  EXPECT_TRUE(logged("file not found"));
}

namespace {

// Files kept are those whose last write is over a second old: the test's own files are made, then left
// to settle once.
void waitUntilSettled() { std::this_thread::sleep_for(std::chrono::milliseconds(2100)); }

// A layout of `children` plain nodes: some 40 bytes of text and a few hundred parsed bytes each.
std::string bigLayout(const std::string& name, int children) {
  std::string text = "{\"root\": {\"class\": \"Node\", \"name\": \"" + name + "\", \"children\": [";
  for (int i = 0; i < children; ++i)
    text += std::string(i ? "," : "") + "{\"class\": \"Node\", \"name\": \"child" + std::to_string(i) + "\"}";
  return text + "]}}";
}

}  // namespace

// The parsed layouts kept for later builds take at most 2 MiB; the one least recently used goes first.
TEST_F(CSLoaderTest, KeptLayoutsAreBoundedAndTheLeastRecentlyUsedGoesFirst) {
  testenv::TempDir dir("kept");
  auto* files = engine::FileUtils::getInstance();
  const int count = 16;
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) {
    paths.push_back(dir / ("big" + std::to_string(i) + ".csb"));
    ASSERT_TRUE(files->writeStringToFile(bigLayout("big" + std::to_string(i), 3000), paths.back()));
  }
  waitUntilSettled();
  for (const std::string& path : paths) {
    Node* node = CSLoader::createNode(path);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->getChildrenCount(), 3000u);
    EXPECT_LE(CSLoader::getKeptLayoutBytes(), 2u * 1024 * 1024);
  }
  EXPECT_GT(CSLoader::getKeptLayoutBytes(), 1u * 1024 * 1024);
  // What is kept is the files loaded last.
  int first = 0;
  while (first < count && !CSLoader::isLayoutKept(paths[first])) ++first;
  ASSERT_GT(first, 0);
  ASSERT_LT(first, count - 1);
  for (int i = first; i < count; ++i) EXPECT_TRUE(CSLoader::isLayoutKept(paths[i])) << i;
  // Used again, the oldest kept file is kept over the next oldest when a file comes back.
  ASSERT_NE(CSLoader::createNode(paths[first]), nullptr);
  ASSERT_NE(CSLoader::createNode(paths[0]), nullptr);
  EXPECT_TRUE(CSLoader::isLayoutKept(paths[0]));
  EXPECT_TRUE(CSLoader::isLayoutKept(paths[first]));
  EXPECT_FALSE(CSLoader::isLayoutKept(paths[first + 1]));
  EXPECT_LE(CSLoader::getKeptLayoutBytes(), 2u * 1024 * 1024);
}

// A kept layout builds without asking the file system again (a file removed behind the game's back still
// builds), until a file changes through the platform: then the kept file is checked, and read anew when
// it was rewritten.
TEST_F(CSLoaderTest, AKeptLayoutIsCheckedAgainOnlyAfterAFileChanged) {
  testenv::TempDir dir("checked");
  auto* files = engine::FileUtils::getInstance();
  const std::string row = dir / "row.csb";
  const std::string other = dir / "other.csb";
  const std::string gone = dir / "gone.csb";
  ASSERT_TRUE(files->writeStringToFile("{\"root\": {\"name\": \"first\"}}", row));
  ASSERT_TRUE(files->writeStringToFile("{\"root\": {\"name\": \"gone\"}}", gone));
  waitUntilSettled();
  ASSERT_EQ(CSLoader::createNode(row)->getName(), "first");
  ASSERT_EQ(CSLoader::createNode(gone)->getName(), "gone");
  ASSERT_TRUE(CSLoader::isLayoutKept(gone));
  std::filesystem::remove(gone);
  Node* stillBuilt = CSLoader::createNode(gone);
  ASSERT_NE(stillBuilt, nullptr);
  EXPECT_EQ(stillBuilt->getName(), "gone");

  // Any write through the platform: the removed file is missed at its next load.
  ASSERT_TRUE(files->writeStringToFile("{}", other));
  logLines.clear();
  EXPECT_EQ(CSLoader::createNode(gone), nullptr);
  EXPECT_TRUE(logged("file not found"));
  // The file itself rewritten: its new text.
  ASSERT_TRUE(files->writeStringToFile("{\"root\": {\"name\": \"second\"}}", row));
  EXPECT_EQ(CSLoader::createNode(row)->getName(), "second");
}
