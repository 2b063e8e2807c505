#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "Core/AddScreenElementEvent.h"
#include "Core/AutoScaleLayer.h"
#include "Core/DeleteScreenElementEvent.h"
#include "Core/EventManager.h"
#include "Core/IScreenElement.h"
#include "Core/InputInfo.h"
#include "Core/ProcessManager.h"
#include "Core/SystemText.h"
#include "Engine/EngineTest.h"
#include "Engine/GLView.h"
#include "Engine/TransitionFade.h"
#include "GameData/DatetimeData.h"
#include "GameData/Network/UrlApi.h"
#include "Scene/BaseScene.h"

namespace {

using Log = std::vector<std::string>;

class RecordingElement : public IScreenElement {
 public:
  RecordingElement(std::string name, int z, Log* log, bool consumes = false)
      : name_(std::move(name)), z_(z), log_(log), consumes_(consumes), node_(engine::Node::create()) {
    node_->retain();
  }
  ~RecordingElement() override {
    log_->push_back(name_ + ".delete");
    node_->release();
  }

  engine::Node* getDisplayObject() override { return node_; }
  bool processInput(InputInfo* input) override {
    log_->push_back(name_ + ".input");
    if (onInput) onInput(input);
    return consumes_;
  }
  void update(float) override { log_->push_back(name_ + ".update"); }
  void setZOrder(int z) override { z_ = z; }
  int getZOrder() const override { return z_; }

  const std::string& name() const { return name_; }
  std::function<void(InputInfo*)> onInput;

 private:
  std::string name_;
  int z_;
  Log* log_;
  bool consumes_;
  engine::Node* node_;
};

class LoggingProcess : public Process {
 public:
  explicit LoggingProcess(Log* log) : log_(log) {}
  void onUpdate(float) override { log_->push_back("process.update"); }

 private:
  Log* log_;
};

// A scene that takes screen elements through the event bus, as the duel and deck-edit scenes do.
class TestScene : public BaseScene {
 public:
  static TestScene* create() {
    auto* scene = new (std::nothrow) TestScene();
    if (scene && scene->init()) {
      scene->autorelease();
      return scene;
    }
    delete scene;
    return nullptr;
  }
  bool init() override {
    if (!BaseScene::init()) return false;
    EventManager::getInstance()->addListener(AddScreenElementEvent::sk_EventType,
                                             MakeDelegate(this, &BaseScene::addScreenElementDelegate));
    EventManager::getInstance()->addListener(DeleteScreenElementEvent::sk_EventType,
                                             MakeDelegate(this, &BaseScene::deleteScreenElementDelegate));
    return true;
  }
  ~TestScene() override {
    EventManager::getInstance()->removeListener(AddScreenElementEvent::sk_EventType,
                                                MakeDelegate(this, &BaseScene::addScreenElementDelegate));
    EventManager::getInstance()->removeListener(DeleteScreenElementEvent::sk_EventType,
                                                MakeDelegate(this, &BaseScene::deleteScreenElementDelegate));
  }
};

class BaseSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene = TestScene::create();
    scene->retain();
  }
  void TearDown() override {
    if (scene) scene->release();
    EngineTest::TearDown();
  }

  std::vector<std::string> order() const {
    std::vector<std::string> names;
    for (IScreenElement* e : scene->getScreenElements()) names.push_back(static_cast<RecordingElement*>(e)->name());
    return names;
  }

  TestScene* scene = nullptr;
  Log log;
};

}  // namespace

TEST_F(BaseSceneTest, ChildrenLandUnderTheScaledRoot) {
  AutoScaleLayer* root = scene->getRootLayer();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getParent(), scene);
  EXPECT_EQ(root->getContentSize(), engine::Size(640, 1136));

  auto* a = engine::Node::create();
  auto* b = engine::Node::create();
  scene->addChild(a, 3, "a");
  scene->addChild(b, 1, 42);
  EXPECT_EQ(a->getParent(), root);
  EXPECT_EQ(scene->getChildByName("a"), a);
  EXPECT_EQ(scene->getChildByTag(42), b);
  EXPECT_EQ(scene->getChildren(), (std::vector<engine::Node*>{b, a}));
  EXPECT_EQ(scene->getChildrenCount(), 2);
  scene->reorderChild(b, 5);
  EXPECT_EQ(root->getChildren(), (std::vector<engine::Node*>{a, b}));

  scene->removeChildByName("a");
  EXPECT_EQ(scene->getChildByName("a"), nullptr);
  scene->removeAllChildren();
  EXPECT_TRUE(root->getChildren().empty());
  EXPECT_EQ(root->getParent(), scene);  // the root itself stays
}

TEST_F(BaseSceneTest, FrameOrderInputEventsProcessesUpdates) {
  auto* low1 = new RecordingElement("low1", 5, &log);
  auto* high = new RecordingElement("high", 10, &log, /*consumes=*/true);
  auto* low2 = new RecordingElement("low2", 5, &log);
  scene->addScreenElement(low1);
  scene->addScreenElement(high);
  scene->addScreenElement(low2);
  EXPECT_EQ(order(), (std::vector<std::string>{"high", "low1", "low2"}));
  EXPECT_EQ(high->getDisplayObject()->getLocalZOrder(), 10);
  EXPECT_EQ(high->getDisplayObject()->getParent(), scene->getRootLayer());

  scene->activateProcessManager();
  ProcessManager* pm = scene->getProcessManager();
  scene->activateProcessManager();
  EXPECT_EQ(scene->getProcessManager(), pm);
  pm->attachProcess(new LoggingProcess(&log));

  // An element queued from the input step joins in the same frame: added by the events, then updated.
  auto* late = new RecordingElement("late", 7, &log);
  high->onInput = [&](InputInfo*) {
    EXPECT_TRUE(EventManager::getInstance()->queueEvent(new AddScreenElementEvent(late)));
    high->onInput = nullptr;
  };
  scene->update(1.0f / 60);
  // The exchange sort puts the later z-7 element between the first and the two z-5 ones, swapping those.
  EXPECT_EQ(log, (Log{"high.input", "process.update", "high.update", "late.update", "low2.update", "low1.update"}));

  // Without a consumer every element sees the snapshot, highest first.
  log.clear();
  high->setZOrder(0);
  scene->sortScreenElement();
  scene->update(1.0f / 60);
  EXPECT_EQ(log, (Log{"late.input", "low2.input", "low1.input", "high.input", "process.update", "late.update",
                      "low2.update", "low1.update", "high.update"}));
}

TEST_F(BaseSceneTest, RunningSceneFeedsDeviceTouchesToItsElements) {
  auto* director = engine::Director::getInstance();
  director->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 640, 1136)));
  auto* e = new RecordingElement("e", 1, &log);
  std::vector<engine::Vec2> began;
  e->onInput = [&](InputInfo* input) {
    if (input->isTouchBegin()) began.push_back(input->getPosition());
  };
  scene->addScreenElement(e);
  director->runWithScene(scene);
  step(2);

  intptr_t id = 1;
  float x = 100, y = 1136 - 300;
  director->getOpenGLView()->handleTouchesBegin(1, &id, &x, &y);
  step(2);
  EXPECT_EQ(began, (std::vector<engine::Vec2>{engine::Vec2(100, 300)}));
}

TEST_F(BaseSceneTest, ExchangeSortResolvesTiesItsOwnWay) {
  scene->addScreenElement(new RecordingElement("A", 1, &log));
  scene->addScreenElement(new RecordingElement("B", 1, &log));
  scene->addScreenElement(new RecordingElement("C", 2, &log));
  EXPECT_EQ(order(), (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(BaseSceneTest, ElementAddedTwiceIsOwnedOnce) {
  auto* e = new RecordingElement("e", 1, &log);
  scene->addScreenElement(e);
  scene->addScreenElement(e);
  EXPECT_TRUE(EventManager::getInstance()->queueEvent(new AddScreenElementEvent(e)));
  scene->update(0);
  EXPECT_EQ(scene->getScreenElements().size(), 1u);
  EXPECT_EQ(scene->getRootLayer()->getChildrenCount(), 1);

  scene->release();
  scene = nullptr;
  engine::AutoreleasePool::getInstance()->drain();
  EXPECT_EQ(log, (Log{"e.input", "e.update", "e.delete"}));
}

TEST_F(BaseSceneTest, RemoveKeepsTheElementDeleteEventFreesIt) {
  auto* kept = new RecordingElement("kept", 1, &log);
  auto* gone = new RecordingElement("gone", 2, &log);
  scene->addScreenElement(kept);
  scene->addScreenElement(gone);

  scene->removeScreenElement(kept);
  EXPECT_EQ(kept->getDisplayObject()->getParent(), nullptr);
  scene->removeScreenElement(kept);  // not in the list any more: nothing

  EXPECT_TRUE(EventManager::getInstance()->queueEvent(new DeleteScreenElementEvent(gone)));
  // A delete for an element outside the list leaves it alone.
  EXPECT_TRUE(EventManager::getInstance()->queueEvent(new DeleteScreenElementEvent(kept)));
  scene->update(0);
  EXPECT_EQ(log, (Log{"gone.input", "gone.delete"}));
  EXPECT_TRUE(scene->getScreenElements().empty());
  EXPECT_EQ(scene->getRootLayer()->getChildrenCount(), 0);
  delete kept;
}

TEST_F(BaseSceneTest, DestructionDeletesElementsLastToFirst) {
  scene->addScreenElement(new RecordingElement("z1", 1, &log));
  scene->addScreenElement(new RecordingElement("z3", 3, &log));
  scene->addScreenElement(new RecordingElement("z2", 2, &log));
  scene->activateProcessManager();
  scene->getProcessManager()->attachProcess(new LoggingProcess(&log));
  scene->release();
  scene = nullptr;
  engine::AutoreleasePool::getInstance()->drain();
  EXPECT_EQ(log, (Log{"z1.delete", "z2.delete", "z3.delete"}));
}

TEST_F(BaseSceneTest, ReplaceSceneFadesForPointEightSeconds) {
  auto* director = engine::Director::getInstance();
  director->runWithScene(scene);
  step();
  ASSERT_EQ(director->getRunningScene(), scene);

  TestScene* next = TestScene::create();
  BaseScene::replaceScene(next);
  step();
  auto* fade = dynamic_cast<engine::TransitionFade*>(director->getRunningScene());
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 0.8f);
  EXPECT_EQ(fade->getInScene(), next);
  step(60);
  EXPECT_EQ(director->getRunningScene(), next);

  BaseScene::replaceScene(nullptr);  // logged and ignored
  step();
  EXPECT_EQ(director->getRunningScene(), next);
}

namespace {

std::string text(const char* key) { return SystemText::get(key); }

std::string withReturn(const char* key) {
  std::string t = text(key);
  t.replace(t.find("%return_to_title%"), 17, text("ST_ERROR_RETURN_TO_TITLE"));
  return t;
}

std::string fatalText(int code, const char* messageKey) {
  std::string t = withReturn("ST_ERROR_NETWORK_FATAL");
  t.replace(t.find("%code%"), 6, std::to_string(code));
  t.replace(t.find("%message%"), 9, text(messageKey));
  return t;
}

}  // namespace

TEST(BaseSceneFatalErrorTest, MessageByCode) {
  const std::string window = BaseScene::MESSAGE_WINDOW_CSB_FILE_PATH;
  struct Case {
    int code;
    bool handled;
    std::string text;
    bool returnToTitle;
  } cases[] = {
      {-3, true, fatalText(-3, "ST_ERROR_NETWORK_UNKNOWN"), true},
      {-4, true, text("ST_ERROR_NETWORK_VERSION"), false},
      {-2, true, withReturn("ST_ERROR_NETWORK_SESSION"), true},
      {NetworkClient::CODE_NO_RESPONSE, true, withReturn("ST_ERROR_NETWORK_INVALID"), true},
      // Codes with a local text of their own go back to the caller, unless always fatal.
      {-201, false, "", true},
      {-1005, false, "", true},
      {-999, true, fatalText(-999, "ST_ERROR_NETWORK_UNKNOWN"), true},
      {500, true, fatalText(500, "ST_ERROR_NETWORK_UNKNOWN"), true},
      {NetworkClient::CODE_UNREADABLE, true, fatalText(NetworkClient::CODE_UNREADABLE, "ST_ERROR_NETWORK_UNKNOWN"),
       true},
  };
  for (const Case& c : cases) {
    BaseScene::FatalErrorMessage message;
    ASSERT_EQ(BaseScene::makeFatalErrorMessage(static_cast<NetworkClient::Code>(c.code), "server text", message),
              c.handled)
        << c.code;
    if (!c.handled) continue;
    EXPECT_EQ(message.layoutPath, window) << c.code;
    EXPECT_EQ(message.text, c.text) << c.code;
    EXPECT_EQ(message.returnToTitle, c.returnToTitle) << c.code;
  }
}

TEST(BaseSceneFatalErrorTest, MaintenanceKeepsServerTextLiteral) {
  const std::string server =
      "<description=\"Work %s %n 100%\"/><start_dt=\"2026-12-26 01:02:00\"/><end_dt=\"2026-12-27 13:45:00\"/>";
  BaseScene::FatalErrorMessage message;
  ASSERT_TRUE(BaseScene::makeFatalErrorMessage(static_cast<NetworkClient::Code>(-5), server, message));
  EXPECT_EQ(message.layoutPath, BaseScene::MESSAGE_WINDOW_MIDDLE_CSB_FILE_PATH);
  EXPECT_TRUE(message.returnToTitle);

  const DatetimeData start("2026-12-26 01:02:00"), end("2026-12-27 13:45:00");
  char times[128];
  std::snprintf(times, sizeof(times), "%02d/%02d/%02d/%02d/%02d/%02d/%02d/%02d", start.getMonth(), start.getDay(),
                start.getHour(), start.getMinutes(), end.getMonth(), end.getDay(), end.getHour(), end.getMinutes());
  std::string expected = text("ST_ERROR_NETWORK_MAINTENANCE");
  std::string fields = times;
  for (size_t pos; (pos = expected.find("%02d")) != std::string::npos;) {
    expected.replace(pos, 4, fields.substr(0, 2));
    fields.erase(0, std::min<size_t>(3, fields.size()));
  }
  expected.replace(expected.find("%message%"), 9, "Work %s %n 100%");
  expected.replace(expected.find("%return_to_title%"), 17, text("ST_ERROR_RETURN_TO_TITLE"));
  EXPECT_EQ(message.text, expected);
}

TEST_F(BaseSceneTest, FatalErrorHookIsUsedUpAndDiesWithItsScene) {
  NetworkClient* client = NetworkClient::getInstance();
  UrlGetResponseData envelope;
  envelope.code = static_cast<NetworkClient::Code>(-3);
  // init() installed the hook: it takes the first failure only.
  EXPECT_TRUE(client->checkFatalError(envelope.code, envelope));
  EXPECT_FALSE(client->checkFatalError(envelope.code, envelope));

  // A local-text code is declined and goes to the caller.
  TestScene* other = TestScene::create();
  envelope.code = static_cast<NetworkClient::Code>(-201);
  EXPECT_FALSE(client->checkFatalError(envelope.code, envelope));

  // The hook of a scene that is gone declines instead of calling into it.
  other = TestScene::create();
  other->retain();
  other->release();
  engine::AutoreleasePool::getInstance()->drain();
  envelope.code = static_cast<NetworkClient::Code>(-3);
  EXPECT_FALSE(client->checkFatalError(envelope.code, envelope));
}
