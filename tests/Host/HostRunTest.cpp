/*
 * Plays scripts against small apps and checks how a HostRun ends, what it logs and how many frames
 * it takes. An app builds its scenes at launch; script steps tap its buttons, whose callbacks
 * report windows and replace scenes, and the run turns these changes into log lines. Time is
 * virtual at 60 frames a second, so a fade of 0.8 s takes 48 frames. The Director is shared, so
 * loops over several cases reset it before they build the next app.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Base/Settings.h"
#include "Engine/Application.h"
#include "Engine/CreateFunc.h"
#include "Engine/Director.h"
#include "Engine/EngineTest.h"
#include "Engine/EventDispatcher.h"
#include "Engine/HostEvents.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Engine/TransitionFade.h"
#include "Engine/TransitionScene.h"
#include "Engine/Label.h"
#include "Host/Host.h"
#include "Host/HostRun.h"
#include "Host/PlayerScript.h"
#include "Net/HttpClient.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "UI/TextField.h"
#include "server/LoopbackServer.h"

using namespace engine;

namespace {

// An application with no background behaviour.
class TestApp : public Application {
 public:
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
};

// A window as the game's windows report themselves to the host.
class TestWindow : public Node {
 public:
  CREATE_FUNC(TestWindow);
  // Reports the window by a custom event. The record lives on the stack, so a listener may use it
  // only while the dispatch runs. The window gets no node name, and the expected logs call it by
  // its class, TestWindow.
  void open() {
    setVisible(true);
    HostEvents::Window window{this, ""};
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(HostEvents::WINDOW_OPENED, &window);
  }
  // Without this event the host would learn that the window is gone only when its scene leaves,
  // which is logged in other words.
  void close() {
    setVisible(false);
    HostEvents::Window window{this, ""};
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(HostEvents::WINDOW_CLOSED, &window);
  }
};

// Builds a named button of fixed size that runs onClick when tapped. The name is what script steps
// look for, and the parent keeps the button alive.
ui::Button* makeButton(Node* parent, const std::string& name, const Vec2& at, std::function<void()> onClick) {
  ui::Button* button = ui::Button::create();
  button->setName(name);
  // Fitting to content has to be off before the size is set; this button has no picture to take a
  // size from, and a tap needs an area to hit.
  button->ignoreContentAdaptWithSize(false);
  button->setContentSize(Size(120, 80));
  button->setPosition(at);
  button->addClickEventListener([onClick](Ref*) { onClick(); });
  parent->addChild(button);
  return button;
}

// The name is what "on scene", "wait scene" and the --until target are compared with.
Scene* namedScene(const std::string& name) {
  Scene* scene = Scene::create();
  scene->setName(name);
  return scene;
}

// First: a "GoButton" opens a window with a name field and a "CloseButton"; closing it fades to Second,
// or, with `leaveOpen`, Second replaces First with the window still open.
class TwoSceneApp : public TestApp {
 public:
  explicit TwoSceneApp(bool leaveOpen = false) : leaveOpen_(leaveOpen) {}
  bool applicationDidFinishLaunching() override {
    GLView* view = Director::getInstance()->getOpenGLView();
    view->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    Scene* first = namedScene("FirstScene");
    TestWindow* window = TestWindow::create();
    // While the window is hidden its field and button do not count as shown, so a tap on
    // CloseButton has to wait for GoButton.
    window->setVisible(false);
    first->addChild(window, 10);
    field = ui::TextField::create();
    field->setName("NameField");
    window->addChild(field);
    makeButton(window, "CloseButton", Vec2(320, 300), [this, window] {
      // The text is copied out first because the field goes away with its scene, while the tests
      // read it after the run.
      typed = field->getString();
      // Closed before the scene is replaced, so the log says "closed" and not "gone with its
      // scene".
      window->close();
      Director::getInstance()->replaceScene(TransitionFade::create(0.8f, namedScene("SecondScene")));
    });
    makeButton(first, "GoButton", Vec2(320, 800), [this, window] {
      window->open();
      // No close event is sent on this path, so the host must drop the window by itself when the
      // scene changes.
      if (leaveOpen_) Director::getInstance()->replaceScene(namedScene("SecondScene"));
    });
    Director::getInstance()->runWithScene(first);
    return true;
  }
  // Owned by the window, so it is usable only between launch and the end of FirstScene.
  ui::TextField* field = nullptr;
  std::string typed;

 private:
  bool leaveOpen_;
};

// Uses EXPECT because ASSERT returns without a value and does not compile in a function that has a
// result.
PlayerScript parsed(const std::string& text) {
  PlayerScript script;
  std::string error;
  EXPECT_TRUE(PlayerScript::parse(text, script, error)) << error;
  return script;
}

// An empty scene name means no target, and the run then ends with the script. The default of 3000
// frames is 50 s of virtual time.
HostOptions until(const std::string& scene, int frames = 3000) {
  HostOptions o;
  o.until = scene;
  o.frames = frames;
  return o;
}

// The fixture prepares the engine once per test, not once per case of a loop.
class HostRunTest : public EngineTest {};

// The scene block taps GoButton, which opens the window and so starts the window block. That one
// types and taps CloseButton, while the main steps wait for SecondScene throughout.
TEST_F(HostRunTest, PlaysBlocksAsTheirSceneAndWindowAppearAndReportsEachChange) {
  TwoSceneApp app;
  HostRun run(&app, until("SecondScene"),
              parsed("on scene FirstScene\n  tap GoButton\nend\n"
                     "on window TestWindow\n  type NameField  Aki  Mori\n  tap CloseButton\nend\n"
                     "wait scene SecondScene\n"));
  // The empty printer keeps the run's lines out of the test output; getLog() still collects them.
  run.setPrinter([](unsigned long, const std::string&) {});
  EXPECT_EQ(run.run(), HostRun::EXIT_REACHED) << run.getFailure();
  EXPECT_EQ(run.getLog(), (std::vector<std::string>{"scene FirstScene", "window TestWindow opened",
                                                    "window TestWindow closed", "scene SecondScene",
                                                    "running scene SecondScene after 0 server calls"}));
  // The spaces between the name and the text are dropped, those inside the text are kept.
  EXPECT_EQ(app.typed, "Aki  Mori");
  EXPECT_TRUE(run.getOpenWindows().empty());
  // Reached once the fade has ended (48 frames), not before.
  EXPECT_GE(run.getFramesRun(), 48);
}

// GoButton replaces the scene at once here, so nothing ever closes the window. Its "gone" line
// must come before the line of the new scene, and the list of open windows must end up empty.
TEST_F(HostRunTest, AWindowThatLeavesWithItsSceneIsNoLongerOpen) {
  TwoSceneApp app(true);
  HostRun run(&app, until("SecondScene"), parsed("on scene FirstScene\n  tap GoButton\nend\n"));
  run.setPrinter([](unsigned long, const std::string&) {});
  ASSERT_EQ(run.run(), HostRun::EXIT_REACHED) << run.getFailure();
  EXPECT_EQ(run.getLog(), (std::vector<std::string>{"scene FirstScene", "window TestWindow opened",
                                                    "window TestWindow gone with its scene", "scene SecondScene",
                                                    "running scene SecondScene after 0 server calls"}));
  EXPECT_TRUE(run.getOpenWindows().empty());
}

// Like a title: "StartText" takes a tap only after 2.5 s, then hides, and the next scene follows.
class TitleLikeApp : public TestApp {
 public:
  bool applicationDidFinishLaunching() override {
    Director::getInstance()->getOpenGLView()->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    Scene* first = namedScene("FirstScene");
    // The button is kept in a member because its own callback hides it, which happens after this
    // function has returned.
    startButton = makeButton(first, "StartText", Vec2(320, 400), [this] {
      ++taps;
      // Early taps are counted but have no effect. The time is the Director's virtual time, so the
      // result does not depend on the speed of the machine.
      if (Director::getInstance()->getTotalTime() < 2.5) return;
      acceptedAt = Director::getInstance()->getTotalTime();
      // Hiding the button is what ends the script's "keep tapping" step.
      startButton->setVisible(false);
      Director::getInstance()->replaceScene(namedScene("SecondScene"));
    });
    Director::getInstance()->runWithScene(first);
    return true;
  }
  ui::Button* startButton = nullptr;
  int taps = 0;
  double acceptedAt = -1;
};

// "tap if shown" taps a node that is on screen and passes at once over one that is not, where "tap" would wait.
TEST_F(HostRunTest, ATapIfShownTapsOnlyWhatIsShown) {
  struct Case {
    std::string script;
    bool secondReached;
  };
  // In the first case the missing node is passed over, GoButton opens the window, and only then is
  // CloseButton shown to be tapped. In the second the window never opens, so SecondScene must not
  // appear.
  for (const Case& c : {Case{"tap if shown NoSuchButton\ntap if shown GoButton\nwait window TestWindow\n"
                             "tap if shown CloseButton\nwait scene SecondScene\n",
                             true},
                        // The window is closed: its button is not shown and nothing is tapped.
                        Case{"tap if shown CloseButton\nwait 1\n", false}}) {
    SCOPED_TRACE(c.script);
    Director::getInstance()->reset();
    TwoSceneApp app;
    // Without a target the script runs to its end. A waiting tap would hold for 60 s, or 3600
    // frames, and break the limit of 600.
    HostRun run(&app, until("", 600), parsed(c.script));
    run.setPrinter([](unsigned long, const std::string&) {});
    EXPECT_EQ(run.run(), HostRun::EXIT_REACHED) << run.getFailure();
    const auto& log = run.getLog();
    // The longest parts are the fade of 48 frames in the first case and "wait 1", 60 frames, in
    // the second.
    EXPECT_EQ(std::find(log.begin(), log.end(), "scene SecondScene") != log.end(), c.secondReached);
    // Nothing waited for the node that was not shown.
    EXPECT_LE(run.getFramesRun(), 120);
  }
}

// The taps at about 0, 1 and 2 s come before the app accepts them at 2.5 s. The one at 3 s
// succeeds and hides the button, which makes four in all.
TEST_F(HostRunTest, KeepTappingTapsOnceASecondUntilItsNodeHides) {
  TitleLikeApp app;
  HostRun run(&app, until("SecondScene"), parsed("on scene FirstScene\n  keep tapping StartText\nend\n"));
  run.setPrinter([](unsigned long, const std::string&) {});
  ASSERT_EQ(run.run(), HostRun::EXIT_REACHED) << run.getFailure();
  EXPECT_EQ(app.taps, 4);  // at about 0, 1, 2 and 3 s
  EXPECT_GE(app.acceptedAt, 2.5);
  EXPECT_LT(app.acceptedAt, 3.5);
}

TEST_F(HostRunTest, EndsWithAReasonWhenTheTargetIsNotReached) {
  struct Case {
    std::string script;
    std::string until;
    int frames;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"wait scene SecondScene\n", "SecondScene", 30, "SecondScene not reached in 30 frames"},
      {"\n\ntap NoSuchButton\n", "SecondScene", 6000,
       "script line 3 (the main steps): no node \"NoSuchButton\" shown after 60 s"},
      {"on scene FirstScene\n  tap GoButton\nend\non window TestWindow\n  type CloseButton x\nend\n", "SecondScene",
       3000, "script line 5 (window TestWindow): no text field at \"CloseButton\""},
      {"wait scene FirstScene\nwait window TestWindow\n", "FirstScene", 100,
       "the script's main steps did not end in 100 frames"},
      // Waits and taps give up after their time-out: 60 s by default, or the script's.
      {"wait scene FirstScene\nwait window TestWindow\n", "FirstScene", 6000,
       "script line 2 (the main steps): window TestWindow not open after 60 s"},
      {"timeout 2\nwait scene SecondScene\n", "SecondScene", 3000,
       "script line 2 (the main steps): scene SecondScene not entered after 2 s"},
      {"on scene FirstScene\n  timeout 1.5\n  tap NoSuchButton\nend\nwait scene SecondScene\n", "SecondScene", 3000,
       "script line 3 (scene FirstScene): no node \"NoSuchButton\" shown after 1.5 s"},
      {"timeout 0.5\nkeep tapping NoSuchButton\n", "SecondScene", 3000,
       "script line 2 (the main steps): no node \"NoSuchButton\" shown after 0.5 s"},
  };
  for (const Case& c : cases) {
    Director::getInstance()->reset();
    TwoSceneApp app;
    HostRun run(&app, until(c.until, c.frames), parsed(c.script));
    run.setPrinter([](unsigned long, const std::string&) {});
    EXPECT_EQ(run.run(), HostRun::EXIT_NOT_REACHED);
    EXPECT_EQ(run.getFailure(), c.reason);
    // None of these scripts leaves FirstScene, so each log closes with it, whatever the failure
    // was.
    EXPECT_EQ(run.getLog().back(), "running scene FirstScene after 0 server calls");
  }
}

// After a failure the details name the running scene, the open window with its text, and the step
// the script waits at.
TEST_F(HostRunTest, AFailedRunTellsWhatIsOnScreenAndWhereTheScriptWaits) {
  // The window holds a caption, then a two-line text; its button's caption is not its text.
  TwoSceneApp app;
  HostRun run(&app, until("SecondScene", 200),
              parsed("on scene FirstScene\n  tap GoButton\nend\n# comment\nwait window TestWindow\nwait scene SecondScene\n"));
  std::vector<std::string> printed;
  // The printed lines are captured because the text of the window is checked in the line printed
  // for its opening.
  run.setPrinter([&printed](unsigned long, const std::string& line) { printed.push_back(line); });
  // An interval of 0 calls this in each frame. The field exists by then, as the app creates it at
  // launch before the first scene runs.
  Director::getInstance()->getScheduler()->schedule(
      [&app](float) {
        Node* window = app.field->getParent();
        // Makes the filling happen once: when the message is there, later frames return here.
        if (window->getChildByName("Message")) return;
        auto* caption = dynamic_cast<ui::Button*>(window->getChildByName("CloseButton"));
        caption->setTitleText("閉じる");
        // A hidden label placed ahead of the message must not be taken for the window's text, and
        // neither must the caption of the button. What is reported is the first line of the
        // message, without its leading spaces.
        Label* hidden = Label::createWithSystemFont("hidden", "", 20);
        hidden->setVisible(false);
        window->addChild(hidden);
        ui::Text* message = ui::Text::create("  通信エラーが発生しました。\n再度お試しください。", "", 20);
        message->setName("Message");
        window->addChild(message);
      },
      &app, 0, false, "fill");
  EXPECT_EQ(run.run(), HostRun::EXIT_NOT_REACHED);
  // The callback refers to the app, which dies with this test, while the scheduler lives on.
  Director::getInstance()->getScheduler()->unscheduleAllForTarget(&app);
  EXPECT_EQ(run.getFailure(), "SecondScene not reached in 200 frames");
  EXPECT_EQ(run.getFailureDetails(),
            (std::vector<std::string>{"running scene FirstScene", "window TestWindow open: 通信エラーが発生しました。",
                                      "waiting at script line 6 (the main steps): wait scene SecondScene"}));
  EXPECT_NE(std::find(printed.begin(), printed.end(), "window TestWindow opened: 通信エラーが発生しました。"),
            printed.end());
}

TEST_F(HostRunTest, TheTargetScenesOwnBlockAndTheStepsAfterWaitingForItRun) {
  TwoSceneApp app;
  // FirstScene is both the target and the running scene, yet the run goes on because the main
  // steps wait for that scene and have steps left after it.
  HostRun run(&app, until("FirstScene"),
              parsed("on scene FirstScene\n  wait 2\n  picture a\nend\nwait scene FirstScene\nwait 3\npicture b\n"));
  run.setPrinter([](unsigned long, const std::string&) {});
  EXPECT_EQ(run.run(), HostRun::EXIT_REACHED) << run.getFailure();
  // With no picture directory set, a picture step logs that it was skipped and does not fail the
  // run. The order of a and b shows that the block is played before the remaining main steps.
  EXPECT_EQ(run.getLog(), (std::vector<std::string>{"scene FirstScene",
                                                    "picture a not taken: pictures are off (no --pictures DIR)",
                                                    "picture b not taken: pictures are off (no --pictures DIR)",
                                                    "running scene FirstScene after 0 server calls"}));
  // The two waits add up to 120 + 180 frames. If they ran side by side, 180 would be enough.
  EXPECT_GE(run.getFramesRun(), 300);  // 2 s, then 3 s
}

TEST_F(HostRunTest, ARunEndingInAFadeNamesTheSceneBeingEntered) {
  TwoSceneApp app;
  // The fade to SecondScene starts within ten frames and takes 48; the run stops inside it.
  HostRun run(&app, until("SecondScene", 20),
              parsed("on scene FirstScene\n  tap GoButton\nend\non window TestWindow\n  tap CloseButton\nend\n"
                     "wait scene SecondScene\n"));
  run.setPrinter([](unsigned long, const std::string&) {});
  EXPECT_EQ(run.run(), HostRun::EXIT_NOT_REACHED);
  // Makes sure the run really stopped inside the fade. The running scene is then the transition
  // itself, and the log has to name the scene behind it.
  ASSERT_NE(dynamic_cast<TransitionScene*>(Director::getInstance()->getRunningScene()), nullptr);
  EXPECT_EQ(run.getLog().back(), "running scene SecondScene after 0 server calls");
}

// A run with a target ends on its first visit: as it is entered, whatever its own block would do, unless the
// main steps wait for it there; then once they wait for another scene, or as the target is left.
TEST_F(HostRunTest, ARunWithATargetEndsOnItsFirstVisit) {
  struct Case {
    const char* what;
    std::string script;
    int maxFrames;      // the run ends by then
    bool windowOpened;  // the steps in FirstScene ran
    std::string last;
  };
  // A limit of 1 frame means that the run ends on entry, before a tap or a wait can take effect.
  // In the fourth case the main steps first wait 0.5 s, or 30 frames, and use the window; the run
  // ends when they turn to waiting for SecondScene. In the last they stay busy with "wait 5", so
  // only leaving the target ends it.
  const std::vector<Case> cases = {
      // The first scene lands in the first frame.
      {"main steps waiting for a later scene", "wait scene SecondScene\n", 1, false,
       "running scene FirstScene after 0 server calls"},
      {"the target's own block", "on scene FirstScene\n  keep tapping GoButton\nend\nwait scene SecondScene\n", 1,
       false, "running scene FirstScene after 0 server calls"},
      {"main steps busy with something else", "wait 0.5\nwait scene SecondScene\n", 1, false,
       "running scene FirstScene after 0 server calls"},
      {"main steps going on in the target",
       "wait scene FirstScene\nwait 0.5\ntap GoButton\nwait window TestWindow\ntap CloseButton\n"
       "wait scene SecondScene\n",
       60, true, "running scene FirstScene after 0 server calls"},
      // The fade away from the target has begun: the run names the scene being entered.
      {"the target left", "wait scene FirstScene\ntap GoButton\nwait window TestWindow\ntap CloseButton\nwait 5\n", 60,
       true, "running scene SecondScene after 0 server calls"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Director::getInstance()->reset();
    TwoSceneApp app;
    HostRun run(&app, until("FirstScene", 3000), parsed(c.script));
    run.setPrinter([](unsigned long, const std::string&) {});
    EXPECT_EQ(run.run(), HostRun::EXIT_REACHED) << run.getFailure();
    EXPECT_LE(run.getFramesRun(), c.maxFrames);
    const auto& log = run.getLog();
    // Tells whether the steps in FirstScene ran, since only a tap on GoButton opens the window.
    EXPECT_EQ(std::find(log.begin(), log.end(), "window TestWindow opened") != log.end(), c.windowOpened);
    // Even when the fade away has begun, the run ends before SecondScene is logged as entered.
    EXPECT_EQ(std::find(log.begin(), log.end(), "scene SecondScene"), log.end());
    EXPECT_EQ(log.back(), c.last);
  }
}

TEST_F(HostRunTest, TheRunEndsAtTheTargetOnceTheMainStepsAreDone) {
  TwoSceneApp app;
  // Nothing waits for another scene here, so the run ends when the picture step is done: at least
  // 30 frames for the half second, far below the limit of 3000.
  HostRun run(&app, until("FirstScene"), parsed("wait scene FirstScene\nwait 0.5\npicture title\n"));
  run.setPrinter([](unsigned long, const std::string&) {});
  EXPECT_EQ(run.run(), HostRun::EXIT_REACHED) << run.getFailure();
  EXPECT_GE(run.getFramesRun(), 30);
  EXPECT_EQ(run.getLog(), (std::vector<std::string>{"scene FirstScene",
                                                    "picture title not taken: pictures are off (no --pictures DIR)",
                                                    "running scene FirstScene after 0 server calls"}));
}

// Sends one request at launch and counts the frames until its answer.
class OneRequestApp : public TestApp {
 public:
  explicit OneRequestApp(std::string url) : url_(std::move(url)) {}
  bool applicationDidFinishLaunching() override {
    auto request = std::make_shared<HttpRequest>();
    request->setUrl(url_);
    request->setRequestType(HttpRequest::Type::POST);
    // The callback uses the app, so the app has to outlive the request.
    request->setResponseCallback([this](HttpClient*, HttpResponse* r) {
      answeredAtFrame = static_cast<long>(Director::getInstance()->getTotalFrames());
      // The scene name carries the status: any code but 400 leads to "Odd", and the wait for
      // "Answered" then fails.
      Director::getInstance()->replaceScene(namedScene(r->getResponseCode() == 400 ? "Answered" : "Odd"));
    });
    HttpClient::getInstance()->send(request);
    Director::getInstance()->runWithScene(namedScene("Waiting"));
    return true;
  }
  long answeredAtFrame = -1;

 private:
  std::string url_;
};

TEST_F(HostRunTest, WaitsForARequestInFlightInsteadOfRacingFramesPastIt) {
  testserver::LoopbackServer server(Settings::getInstance()->getString("message_salt"));
  // The reply is held back for 300 ms of real time, while the run can play its 600 virtual frames
  // much faster than that.
  server.enqueue("url/get", testserver::Reply::raw("", 400).after(300));
  OneRequestApp app(server.baseUrl() + "url/get");
  HostRun run(&app, until("Answered", 600), parsed("wait scene Answered\n"));
  run.setPrinter([](unsigned long, const std::string&) {});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(run.run(), HostRun::EXIT_REACHED) << run.getFailure();
  // Real time is measured with a steady clock, which shows that the run did wait for the server
  // and did not get its answer early.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
  // 300 ms of real waiting took no frames of virtual time.
  EXPECT_LE(app.answeredAtFrame, 2);
  // The line gives only the path and status of the request. It is the first one in the log, as the
  // run stood still until the answer came.
  EXPECT_EQ(run.getLog()[0], "server /api/url/get 400");
}

TEST_F(HostRunTest, TransfersDroppedWithTheHttpClientAreNoLongerWaitedFor) {
  testserver::LoopbackServer server(Settings::getInstance()->getString("message_salt"));
  server.enqueue("url/get", testserver::Reply::raw("", 400).after(200));
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  // Several requests are sent so that some may still be queued when the client goes; running and
  // queued ones must both be given up.
  for (int i = 0; i < 3; ++i) {
    auto request = std::make_shared<HttpRequest>();
    request->setUrl(server.baseUrl() + "url/get");
    request->setRequestType(HttpRequest::Type::POST);
    HttpClient::getInstance()->send(request);
  }
  // The requests count as background work as soon as they are sent.
  EXPECT_TRUE(scheduler->hasBackgroundWork());
  HttpClient::destroyInstance();  // one transfer running, two maybe not yet started
  EXPECT_FALSE(scheduler->hasBackgroundWork());
  // A wait of zero succeeds only if nothing is outstanding. Work that stayed counted would make a
  // later run wait for answers that cannot arrive.
  EXPECT_TRUE(scheduler->waitForBackgroundWork(std::chrono::milliseconds(0)));
}

// Host, query and fragment are cut off, and a URL without a path gives "/".
TEST(HostRunUrlTest, PathOfAUrl) {
  EXPECT_EQ(HostRun::urlPath("http://127.0.0.1:8080/api/session/init"), "/api/session/init");
  EXPECT_EQ(HostRun::urlPath("https://cdn.example/Resources/a.zip?v=2#x"), "/Resources/a.zip");
  EXPECT_EQ(HostRun::urlPath("http://host"), "/");
}

}  // namespace

// A run with a target ends at the script's first checkpoint in that scene; other checkpoints pass, and a run
// without a target ends with the script.
TEST_F(HostRunTest, ACheckpointEndsTheRunOnlyInTheTargetScene) {
  // The script has one checkpoint in each scene, and the wait and the picture after the second
  // show whether the run went past it.
  const std::string script =
      "wait scene FirstScene\ncheckpoint\ntap GoButton\nwait window TestWindow\ntap CloseButton\n"
      "wait scene SecondScene\ncheckpoint\nwait 2\npicture end\n";
  struct Case {
    std::string until;
    std::string last;  // the run's last lines
    bool pictured;
  };
  // With target FirstScene the run stops at the first checkpoint, before GoButton is tapped. With
  // SecondScene it passes that one and stops at the second, so no picture is tried. With no target
  // it passes both and reaches the picture step.
  for (const Case& c : {Case{"FirstScene", "running scene FirstScene after 0 server calls", false},
                        Case{"SecondScene", "running scene SecondScene after 0 server calls", false},
                        Case{"", "running scene SecondScene after 0 server calls", true}}) {
    SCOPED_TRACE(c.until);
    Director::getInstance()->reset();
    TwoSceneApp app;
    HostRun run(&app, until(c.until), parsed(script));
    run.setPrinter([](unsigned long, const std::string&) {});
    EXPECT_EQ(run.run(), HostRun::EXIT_REACHED) << run.getFailure();
    EXPECT_EQ(run.getLog().back(), c.last);
    const bool pictured = std::find(run.getLog().begin(), run.getLog().end(),
                                    "picture end not taken: pictures are off (no --pictures DIR)") != run.getLog().end();
    EXPECT_EQ(pictured, c.pictured);
    if (c.until == "FirstScene") {
      EXPECT_TRUE(run.getOpenWindows().empty());
    }
  }
}

// Three "Card" buttons and a "TurnEnd" button that comes into view for each of two turns; the duel's own
// lines reach the log as they are sent.
class TurnsApp : public TestApp {
 public:
  bool applicationDidFinishLaunching() override {
    Director::getInstance()->getOpenGLView()->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    Scene* scene = namedScene("FirstScene");
    // The three buttons share one name and differ in position, x being 100, 300 and 500. Each tap
    // appends its index, so the string records which cards were tapped and in what sequence.
    for (int i = 0; i < 3; ++i) makeButton(scene, "Card", Vec2(100 + 200 * i, 500), [this, i] { taps += std::to_string(i); });
    turnEnd = makeButton(scene, "TurnEnd", Vec2(320, 100), [this] {
      taps += "|";
      // The button must leave the screen so that its next showing counts as coming into view
      // again.
      turnEnd->setVisible(false);
      std::string line = "turn " + std::to_string(++turns) + ": played";
      // The line is a local string passed by address, valid only during the dispatch.
      Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(HostEvents::DUEL_TURN, &line);
      // Ends the game after the second turn, so the block must not run a third time.
      if (turns < 2) showLater();
    });
    turnEnd->setVisible(false);
    showLater();
    Director::getInstance()->runWithScene(scene);
    return true;
  }
  // Runs once, one second from now: the repeat count is 0 and the delay is 1 s.
  void showLater() {
    Director::getInstance()->getScheduler()->schedule([this](float) { turnEnd->setVisible(true); }, this, 0, 0,
                                                      1.0f, false, "show");
  }
  ui::Button* turnEnd = nullptr;
  std::string taps;
  int turns = 0;
};

TEST_F(HostRunTest, AShownBlockRunsEachTimeItsNodeComesIntoViewAndTapsEveryNodeOfAName) {
  TurnsApp app;
  // "wait 5" keeps the run going long enough for both turns, which come up at about 1 s and 2 s. A
  // block that ran only once would leave "012|".
  HostRun run(&app, until(""), parsed("on shown TurnEnd\n  tap every Card\n  tap TurnEnd\nend\nwait 5\n"));
  run.setPrinter([](unsigned long, const std::string&) {});
  EXPECT_EQ(run.run(), HostRun::EXIT_REACHED) << run.getFailure();
  // The scheduled callbacks hold a pointer to the app, so they are removed before it goes out of
  // scope.
  Director::getInstance()->getScheduler()->unscheduleAllForTarget(&app);
  EXPECT_EQ(app.taps, "012|012|");
  EXPECT_EQ(run.getLog(), (std::vector<std::string>{"scene FirstScene", "turn 1: played", "turn 2: played",
                                                    "running scene FirstScene after 0 server calls"}));
}
