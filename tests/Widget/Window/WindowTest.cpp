/*
 * Covers the window base class: its states, the locking of its buttons, the swallowing of touches,
 * its sounds and its callbacks. The fixture puts a button that fills the scene underneath, so a
 * touch that gets past the window is counted there. Tests load a window with loadWindow, which
 * attaches counting callbacks, and then move it on with open, close and step. In the state numbers
 * used here, 1 is opening, 2 opened, 3 closing and 4 closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/EventDispatcher.h"
#include "Engine/EventListenerCustom.h"
#include "Engine/HostEvents.h"
#include "UI/Button.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/BaseWindowNode.h"
#include "Widget/Window/OkCancelWindowNode.h"
#include "Widget/WidgetTest.h"

using engine::NodeDriver;
using engine::Vec2;

// A window over a scene button ("below") that counts the touches reaching it.
class WindowTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath("csbs");  // the shared window animation
    // The two bases have no reader of their own in the game; the test layouts use them directly.
    GameCSLoader::registerReader<BaseWindowNode>("BaseWindowNode");
    GameCSLoader::registerReader<OkCancelWindowNode>("OkCancelWindowNode");
    below = engine::ui::Button::create();
    below->setContentSize(engine::Size(640, 1136));
    // Centred here, the button spans x from 0 to 640 and y from 0 to 1136, so the tap at (20,
    // 1100) used below lands on it.
    below->setPosition(Vec2(320, 568));
    below->addClickEventListener([this](engine::Ref*) { ++belowClicks; });
    scene->addChild(below, 0);
  }

  // The callbacks set here only count. A test that sets its own closed callback replaces this one
  // and has to count for itself.
  template <class T>
  T* loadWindow(const std::string& path) {
    T* window = GameCSLoader::createNode<T*>(path);
    EXPECT_NE(window, nullptr);
    scene->addChild(window, 1200);
    window->setOpenedCallback([this](BaseWindowNode*) { ++opened; });
    window->setClosedCallback([this](BaseWindowNode*) { ++closed; });
    return window;
  }

  // The result of the tap is ignored on purpose, because some steps tap a button that is locked.
  static void tapButton(BaseWindowNode* window, const std::string& name) {
    NodeDriver::tap(window, "Window/" + name + "/Button");
  }

  engine::ui::Button* below = nullptr;
  int belowClicks = 0;
  int opened = 0;
};

// Walks a single window through a table of steps. Each row starts from the state the previous one
// left, so rows cannot be reordered or removed without adjusting those after them.
TEST_F(WindowTest, StateMachine) {
  auto* window = loadWindow<BaseWindowNode>("TestWindow.csb");
  auto* ok = static_cast<BaseButtonNode*>(NodeDriver::findNode(window, "Window/OkButton"));
  auto* dim = static_cast<BaseButtonNode*>(NodeDriver::findNode(window, "Window/DimButton"));
  // Disabled before the first opening, so that unlocking the window's buttons can be seen to leave
  // it alone.
  dim->setEnabled(false);
  int okClicks = 0;
  ok->setClickCallback([&](BaseButtonNode*) { ++okClicks; });
  ASSERT_EQ(window->getWindowButtons().size(), 2u);

  struct Row {
    const char* what;
    std::function<void()> act;
    int state;
    bool visible;
    bool modal;
    Sounds sounds;
    // These four are running totals since the start of the test, whereas the sounds are those of
    // the row alone.
    int opened, closed, okClicks, belowClicks;
  };
  auto tapOk = [&] { tapButton(window, "OkButton"); };
  auto tapOutside = [&] { NodeDriver::tapAt(Vec2(20, 1100)); };
  // After the state, visible and modal come the sounds and the totals. The row for a button when
  // opened ends in 1, 0, 1, 1: one opening finished, no closing, one OK click, and the one scene
  // touch from the second row.
  const std::vector<Row> rows = {
      {"loaded", [] {}, 4, false, false, {}, 0, 0, 0, 0},
      {"touch with the window closed reaches the scene", tapOutside, 4, false, false, {}, 0, 0, 0, 1},
      {"open", [&] { window->open(); }, 1, true, true, {"se_003"}, 0, 0, 0, 1},
      {"open again: ignored", [&] { window->open(); }, 1, true, true, {}, 0, 0, 0, 1},
      {"button during the opening: locked", tapOk, 1, true, true, {}, 0, 0, 0, 1},
      {"close(false) while opening: ignored", [&] { window->close(false); }, 1, true, true, {}, 0, 0, 0, 1},
      {"opening ends", [&] { step(13); }, 2, true, true, {}, 1, 0, 0, 1},
      {"button when opened", tapOk, 2, true, true, {"se_001"}, 1, 0, 1, 1},
      {"touch outside the buttons: swallowed", tapOutside, 2, true, true, {}, 1, 0, 1, 1},
      {"open when opened: ignored", [&] { window->open(); }, 2, true, true, {}, 1, 0, 1, 1},
      {"close", [&] { window->close(false); }, 3, true, true, {"se_004b"}, 1, 0, 1, 1},
      {"button while closing: locked", tapOk, 3, true, true, {}, 1, 0, 1, 1},
      {"closing ends", [&] { step(12); }, 4, false, false, {}, 1, 1, 1, 1},
      {"touches reach the scene again", tapOutside, 4, false, false, {}, 1, 1, 1, 2},
      {"open, then close(true) while opening",
       [&] {
         window->open();
         step(3);
         // Removes the opening sound, so the empty list in this row speaks for close(true) alone.
         takeSounds();
         // Closing with true works even during the opening and skips the closing state. It plays
         // nothing and does not call the closed callback, so opened and closed both stay at 1.
         window->close(true);
       },
       4,
       false,
       false,
       {},
       1,
       1,
       1,
       2},
      {"the stopped opening never reports", [&] { step(20); }, 4, false, false, {}, 1, 1, 1, 2},
      {"reopen, opened, close(true)",
       [&] {
         window->open();
         step(13);
         takeSounds();
         // From the opened state the result is the same: opened has risen to 2 through the
         // finished opening, closed is still 1.
         window->close(true);
       },
       4,
       false,
       false,
       {},
       2,
       1,
       1,
       2},
      {"reopen, then the scene removes it",
       [&] {
         window->open();
         step(13);
         takeSounds();
         // Leaving the scene drops the parent's reference, and the checks after this row still
         // read the window. This reference keeps it alive until the release at the end of the
         // test.
         window->retain();
         window->removeFromParent();
       },
       4,
       false,
       false,
       {},
       3,
       1,
       1,
       2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.act();
    EXPECT_EQ(window->getState(), row.state);
    EXPECT_EQ(window->isVisible(), row.visible);
    EXPECT_EQ(window->isModal(), row.modal);
    // Taking the sounds also empties the record, so the next row begins with none.
    EXPECT_EQ(takeSounds(), row.sounds);
    EXPECT_EQ(opened, row.opened);
    EXPECT_EQ(closed, row.closed);
    EXPECT_EQ(okClicks, row.okClicks);
    EXPECT_EQ(belowClicks, row.belowClicks);
    // The dim button never wakes up with the others.
    EXPECT_FALSE(dim->getButton()->isTouchEnabled());
  }
  window->release();
}

// The closed callback may open the same window again. The end of the closing must not then undo
// the new opening by hiding the window or leaving its buttons locked.
TEST_F(WindowTest, ReopeningFromTheClosedCallbackLeavesAWorkingWindow) {
  auto* window = loadWindow<BaseWindowNode>("TestWindow.csb");
  bool reopen = true;
  window->setClosedCallback([&](BaseWindowNode* w) {
    ++closed;
    if (reopen) w->open();
  });
  window->open();
  step(13);
  window->close(false);
  step(12);
  EXPECT_EQ(closed, 1);
  // The twelve frames end the closing, and the callback has already begun the next opening.
  EXPECT_EQ(window->getState(), 1);
  EXPECT_TRUE(window->isVisible());
  step(13);
  EXPECT_EQ(window->getState(), 2);
  // One for the first opening and one for the one started by the callback.
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(window->getWindowButtons()[0]->getButton()->isTouchEnabled());

  // The callback holds this flag by reference, so the next closing is final.
  reopen = false;
  window->close(false);
  step(12);
  EXPECT_EQ(window->getState(), 4);
  EXPECT_FALSE(window->isVisible());
  NodeDriver::tapAt(Vec2(20, 1100));
  EXPECT_EQ(belowClicks, 1);  // nothing invisible left swallowing touches
}

TEST_F(WindowTest, OkAndCancelReportBeforeClosing) {
  auto* window = loadWindow<OkCancelWindowNode>("TestOkCancelWindow.csb");
  struct Case {
    const char* button;
    int type;
    Sounds sounds;
  };
  // Both cases use the same window one after the other, so each has to end fully closed before the
  // next open; that makes two closings in total.
  for (const Case& c : {Case{"OkButton", 0, {"se_001", "se_004b"}}, Case{"CloseButton", 1, {"se_002", "se_004b"}}}) {
    SCOPED_TRACE(c.button);
    std::vector<int> events;
    // Set anew in each pass because it refers to the events list, which exists only for that pass.
    window->setEventCallback([&](OkCancelWindowNode* w, const OkCancelWindowNode::EventType& type) {
      EXPECT_EQ(w->getState(), 2);  // reported before the closing starts
      events.push_back(type);
    });
    window->open();
    step(13);
    takeSounds();
    tapButton(window, c.button);
    // The whole list is compared, so a button that reported twice would fail too.
    EXPECT_EQ(events, std::vector<int>{c.type});
    EXPECT_EQ(takeSounds(), c.sounds);
    EXPECT_EQ(window->getState(), 3);
    step(12);
    EXPECT_EQ(window->getState(), 4);
  }
  EXPECT_EQ(closed, 2);
}

// A scene change switches the dispatcher off against touches; a window opening and closing meanwhile is
// still told to the host, and the dispatcher stays off.
TEST_F(WindowTest, TheHostHearsOfWindowsDuringASceneChange) {
  auto* window = loadWindow<BaseWindowNode>("TestWindow.csb");
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  std::vector<std::string> heard;
  auto* openedListener = dispatcher->addCustomEventListener(
      engine::HostEvents::WINDOW_OPENED, [&](engine::EventCustom*) { heard.push_back("opened"); });
  auto* closedListener = dispatcher->addCustomEventListener(
      engine::HostEvents::WINDOW_CLOSED, [&](engine::EventCustom*) { heard.push_back("closed"); });
  dispatcher->setEnabled(false);
  window->open();
  step(13);
  // Closes at once, without the closing state. The host event is sent even on this path, on which
  // the window's own closed callback is not called.
  window->close(true);
  EXPECT_FALSE(dispatcher->isEnabled());
  // The dispatcher belongs to the director and not to this test, so it is switched on again for
  // whatever runs next.
  dispatcher->setEnabled(true);
  // Both listeners refer to the local list heard and must be gone before it is.
  dispatcher->removeEventListener(openedListener);
  dispatcher->removeEventListener(closedListener);
  EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed"}));
}
