/*
 * Loads layouts by file name through the loader and checks the node tree that comes back. The
 * fixture registers a reader for the local widget classes and adds the test layout folder before a
 * test body runs. While a layout loads, the widgets' onLoaded() hooks log their names, touch texts
 * or bind an animation, and the tests then look at what those hooks left behind. The name log is a
 * global shared by the recording widgets, so it is emptied before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/GameCSLoader.h"
#include "Core/SystemText.h"
#include "Engine/EngineTest.h"
#include "Engine/Scene.h"
#include "Files/FileUtils.h"
#include "UI/Text.h"
#include "UI/TextBMFont.h"
#include "Widget/Kit/BaseWidgetNode.h"

namespace {

std::vector<std::string> g_loaded;

// Records the order of onLoaded().
class RecordingWidget : public BaseWidgetNode {
 public:
  CREATE_FUNC(RecordingWidget);
  void onLoaded() override {
    BaseWidgetNode::onLoaded();
    g_loaded.push_back(getName());
  }
};

// Reads a text child in onLoaded() and sets another one to a key.
class TextSettingWidget : public BaseWidgetNode {
 public:
  CREATE_FUNC(TextSettingWidget);
  void onLoaded() override {
    BaseWidgetNode::onLoaded();
    // The hook still sees the raw key here, because keys are replaced only after the hooks have
    // run.
    seenInOnLoaded = dynamic_cast<engine::ui::Text*>(getChildByName("Known"))->getString();
    // Stores a key rather than a finished text, to show that the replacement also covers what a
    // hook wrote.
    dynamic_cast<engine::ui::Text*>(getChildByName("Later"))->setString("ST_UI_LIST_GROW_CARD");
  }
  std::string seenInOnLoaded;
};

// Binds the shared window animation in onLoaded() and starts closed, as windows do.
class WindowLikeWidget : public BaseWidgetNode {
 public:
  CREATE_FUNC(WindowLikeWidget);
  void onLoaded() override {
    BaseWidgetNode::onLoaded();
    addActionTimeLine("layer/window/LayerWindowAnimation.csb", true);
    // Jumps to the last frame of the closing animation without playing it, so the window is hidden
    // from the start. The animation has to be bound first, by the line above.
    resetAnimationToEndFrame("WindowClose");
  }
};

}  // namespace

class GameCSLoaderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_loaded.clear();
    // The layouts are looked up by bare names such as "texts.csb", so this folder must be known
    // before the first createNode().
    engine::FileUtils::getInstance()->addSearchPath(TARVO_TEST_LAYOUTS);
    GameCSLoader::registerReader<RecordingWidget>("RecordingWidget");
    GameCSLoader::registerReader<TextSettingWidget>("TextSettingWidget");
    GameCSLoader::registerReader<WindowLikeWidget>("WindowLikeWidget");
  }
  void TearDown() override {
    // Undoes SetUp() in reverse: the loader's readers and the file utilities go before the engine
    // fixture shuts down.
    GameCSLoader::finalize();
    engine::FileUtils::destroyInstance();
    EngineTest::TearDown();
  }
};

TEST_F(GameCSLoaderTest, WidgetsBindInnerFirstSiblingsInOrderAndTheRootLast) {
  engine::Node* root = GameCSLoader::createNode("widgets.csb");
  ASSERT_NE(root, nullptr);
  // A1 comes before A, the siblings keep their order, and Root closes the list because its hook
  // may rely on everything below it being bound.
  EXPECT_EQ(g_loaded, (std::vector<std::string>{"A1", "A", "P1", "B", "Root"}));
  // onLoaded() took the z order the layout gave.
  EXPECT_EQ(dynamic_cast<BaseWidgetNode*>(root)->getDefaultZOrder(), 4);
  EXPECT_TRUE(GameWidgetLoader<RecordingWidget>::hasInstance());
  GameCSLoader::finalize();
  // TearDown() calls finalize() once more after this, so a second call with no readers left has to
  // work.
  EXPECT_FALSE(GameWidgetLoader<RecordingWidget>::hasInstance());
}

TEST_F(GameCSLoaderTest, SystemTextKeysAreReplacedAfterEveryOnLoaded) {
  auto* root = GameCSLoader::createNode<TextSettingWidget*>("texts.csb");
  ASSERT_NE(root, nullptr);
  auto text = [root](const char* name) {
    return dynamic_cast<engine::ui::Text*>(root->getChildByName(name))->getString();
  };
  EXPECT_EQ(root->seenInOnLoaded, "ST_UI_LIST_CARD_HOLDER");
  EXPECT_EQ(text("Known"), SystemText::get("ST_UI_LIST_CARD_HOLDER"));
  EXPECT_NE(text("Known"), "ST_UI_LIST_CARD_HOLDER");
  // An unknown key is not left as it was: the text becomes a visible message that names the key.
  EXPECT_EQ(text("Unknown"), "!!! Undefined system text : ST_UI_NO_SUCH_KEY");
  // A key inside a longer text is no match, so the sentence stays unchanged.
  EXPECT_EQ(text("Inside"), "see ST_UI_LIST_CARD_HOLDER");
  EXPECT_EQ(text("Later"), SystemText::get("ST_UI_LIST_GROW_CARD"));
  // Only plain texts are looked up.
  EXPECT_EQ(dynamic_cast<engine::ui::TextBMFont*>(root->getChildByName("Digits"))->getString(),
            "ST_UI_LIST_CARD_HOLDER");
}

TEST_F(GameCSLoaderTest, WrongClassOrMissingFileGivesNull) {
  // The root of this layout is not a TextSettingWidget, so the typed call yields null although
  // loading itself succeeds.
  EXPECT_EQ(GameCSLoader::createNode<TextSettingWidget*>("widgets.csb"), nullptr);
  // The tree was still built and bound.
  EXPECT_EQ(g_loaded.back(), "Root");
  g_loaded.clear();
  EXPECT_EQ(GameCSLoader::createNode("missing.csb"), nullptr);
  EXPECT_EQ(GameCSLoader::createNode<RecordingWidget*>("missing.csb"), nullptr);
  EXPECT_TRUE(g_loaded.empty());
}

TEST_F(GameCSLoaderTest, InitializeFindsThePackagedLayoutsLast) {
  GameCSLoader::initialize();
  const auto& paths = engine::FileUtils::getInstance()->getSearchPaths();
  ASSERT_FALSE(paths.empty());
  EXPECT_NE(paths.back().find("csbs"), std::string::npos);
  EXPECT_NE(GameCSLoader::createNode("layer/window/LayerWindowAnimation.csb"), nullptr);
}

TEST_F(GameCSLoaderTest, AWindowLayoutPlaysTheSharedAnimationBoundAtLoad) {
  // Must come before createNode(), since onLoaded() already asks for the shared animation file
  // during the load.
  GameCSLoader::initialize();
  auto* window = GameCSLoader::createNode<WindowLikeWidget*>("window.csb");
  ASSERT_NE(window, nullptr);
  engine::Node* frame = window->getChildByName("Window");
  EXPECT_EQ(frame->getOpacity(), 0);  // the close animation's last frame, shown during the load
  EXPECT_EQ(dynamic_cast<engine::ui::Text*>(frame->getChildByName("Title"))->getString(),
            SystemText::get("ST_UI_LIST_CARD_HOLDER"));

  engine::Scene* scene = engine::Scene::create();
  scene->addChild(window);
  engine::Director::getInstance()->runWithScene(scene);
  step();
  int opened = 0;
  // The callback removes itself while it is running, so this also covers clearing from inside the
  // call. The captured locals outlive every step() below.
  window->setAnimationLastFrameCallback("WindowOpen", [&] {
    ++opened;
    window->clearAnimationLastFrameCallback();
  });
  window->playAnimation("WindowOpen", false);
  // Twelve steps are enough to reach the last frame of "WindowOpen", where the callback fires once
  // and the opacity has gone from 0 to 255.
  step(12);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(frame->getOpacity(), 255);
}
