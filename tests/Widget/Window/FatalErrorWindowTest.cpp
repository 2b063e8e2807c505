/*
 * Calls the scene's fatal-error hook with different codes and follows what the player would see.
 * The first test checks the window's layout, text, height and sound, then taps OK and checks where
 * that leads: to the store for one code, to a new title scene for the others. The second checks
 * that the hook hides the connecting indicator only when it takes the failure over, which its
 * return value tells.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "Core/AutoScaleLayer.h"
#include "Native/JavaActivity.h"
#include "Scene/BaseScene.h"
#include "Scene/Startup/TitleScene.h"
#include "UI/Text.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/WidgetTest.h"

namespace {

// The smallest scene that can be created from BaseScene; it adds no behaviour, so the base's own
// handling is what gets tested.
class PlainScene : public BaseScene {
 public:
  // Returns an autoreleased scene or null. The caller must hand it on, as to replaceScene here,
  // before the pool is drained. When the allocation itself failed, the delete below gets null and
  // does nothing.
  static PlainScene* create() {
    auto* scene = new (std::nothrow) PlainScene();
    if (scene && scene->init()) {
      scene->autorelease();
      return scene;
    }
    delete scene;
    return nullptr;
  }
};

// Looks only at the direct children of the root layer and returns the first match, so a window
// left over from an earlier row would be found in place of the new one.
MessageWindowLayer* findWindow(BaseScene* scene) {
  for (engine::Node* child : scene->getRootLayer()->getChildren()) {
    if (auto* window = dynamic_cast<MessageWindowLayer*>(child)) return window;
  }
  return nullptr;
}

}  // namespace

// The fatal-error hook of the scene base shows its message in a message window.
class FatalErrorWindowTest : public WidgetTest {
 protected:
  // The game scene takes the place of the plain one from the base fixture; the two frames let the
  // director make the switch.
  void SetUp() override {
    WidgetTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath("csbs");
    gameScene = PlainScene::create();
    engine::Director::getInstance()->replaceScene(gameScene);
    step(2);
  }

  // Not owned. It must be set anew whenever another scene takes over, as the loop below does.
  PlainScene* gameScene = nullptr;
};

TEST_F(FatalErrorWindowTest, MessageWindowByCode) {
  struct Row {
    int code;
    const char* layout;
    bool storeButton;
  };
  for (const Row& row : {Row{-3, BaseScene::MESSAGE_WINDOW_CSB_FILE_PATH, false},
                         Row{-5, BaseScene::MESSAGE_WINDOW_MIDDLE_CSB_FILE_PATH, false},
                         Row{-4, BaseScene::MESSAGE_WINDOW_CSB_FILE_PATH, true}}) {
    SCOPED_TRACE(row.code);
    const auto code = static_cast<NetworkClient::Code>(row.code);
    BaseScene::FatalErrorMessage expected;
    ASSERT_TRUE(BaseScene::makeFatalErrorMessage(code, "", expected));
    // Drops earlier sounds so that only the window's opening sound is compared below.
    takeSounds();
    ASSERT_TRUE(gameScene->onFatalError(code, ""));
    MessageWindowLayer* window = findWindow(gameScene);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getLocalZOrder(), BaseScene::FATAL_ERROR_WINDOW_Z_ORDER);
    EXPECT_EQ(window->getState(), BaseWindowNode::STATE_OPENING);
    auto* text = static_cast<engine::ui::Text*>(engine::NodeDriver::findNode(window, "Window/Text"));
    EXPECT_EQ(text->getString(), expected.text);
    EXPECT_EQ(takeSounds(), Sounds{"se_003"});
    // The window of the -5 text is the taller one.
    EXPECT_EQ(text->getTextAreaSize().height, row.code == -5 ? 360.0f : 240.0f);

    step(13);
    // The count belongs to a singleton and carries over, so the tap is judged by the difference.
    const int storeOpens = engine::JavaActivity::getInstance()->appStoreOpenCount();
    ASSERT_TRUE(engine::NodeDriver::tap(window, "Window/OkButton/Button"));
    step(13);
    if (row.storeButton) {
      // The new version's OK leads to the store and the game stays where it is.
      EXPECT_EQ(engine::JavaActivity::getInstance()->appStoreOpenCount(), storeOpens + 1);
      EXPECT_EQ(window->getState(), BaseWindowNode::STATE_OPENED);
      window->removeFromParent();
    } else {
      // Closing leads to a new title scene; the next row starts on a fresh scene.
      EXPECT_EQ(window->getState(), BaseWindowNode::STATE_CLOSED);
      // Gives the change to the title scene time to finish after the window has closed.
      step(60);
      EXPECT_NE(dynamic_cast<TitleScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
      gameScene = PlainScene::create();
      engine::Director::getInstance()->replaceScene(gameScene);
      step(2);
    }
    logLines.clear();
  }
}

TEST_F(FatalErrorWindowTest, TakenFailureHidesTheConnectingIndicator) {
  NetworkIndicator* indicator = NetworkIndicator::getInstance();
  indicator->setVisible(true, gameScene);
  ASSERT_TRUE(gameScene->onFatalError(static_cast<NetworkClient::Code>(-3), ""));
  EXPECT_FALSE(indicator->isVisible());
  // A failure the scene handles itself leaves the indicator to the scene.
  indicator->setVisible(true, gameScene);
  ASSERT_FALSE(gameScene->onFatalError(static_cast<NetworkClient::Code>(-102), ""));
  EXPECT_TRUE(indicator->isVisible());
  // The indicator is a singleton and would otherwise outlast the scene it was shown in.
  NetworkIndicator::destroyInstance();
}
