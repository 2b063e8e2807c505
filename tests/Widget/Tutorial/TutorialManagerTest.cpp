/*
 * Drives the tutorial help flow against a test server and a local database. SetUp stores one help
 * with two pages and makes the server accept reports on "help/check"; the tests then open a help,
 * let the report settle, close the window and look at the callback values, the requests sent and
 * the seen state. A help that is already seen skips all of that and calls back from open itself.
 * The manager and the database are singletons, so the order of opens within a test decides what
 * the next open does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameData/Record/Master/MstHelpContentRecord.h"
#include "GameData/Record/Master/MstHelpRecord.h"
#include "GameData/Record/UserHelpStateRecord.h"
#include "Scene/SceneTest.h"
#include "Widget/Window/HelpWindowLayer.h"
#include "Widget/List/PageViewNode.h"

using testserver::Reply;
using testserver::Value;

namespace {

const int kHome = TutorialManager::TUTORIAL_ID_HOME;
const int kInformation = TutorialManager::TUTORIAL_ID_INFORMATION;

}  // namespace

// Help pages over a running scene, their seen state in the local database and the report to the server.
class TutorialManagerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    // The home help has two pictures; the news help has no record at all.
    ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
    ASSERT_TRUE(db->openDB());
    MstHelpRecord help;
    help.help_id = std::to_string(kHome);
    help.type = "3";
    help.title = "Home";
    help.order = "1";
    EXPECT_TRUE(db->insertMstHelp(help));
    for (int page = 1; page <= 2; ++page) {
      MstHelpContentRecord content;
      content.help_id = help.help_id;
      content.seq_no = std::to_string(page);
      content.file_path = std::string(TARVO_WIDGET_TEST_DATA) + "/tiny.png";
      EXPECT_TRUE(db->insertMstHelpContent(content));
    }
    db->closeDB();
    // Accepts every reported id by echoing it as a state with fixed dates: a list holding one id
    // yields a user_help_state with one entry, its help_id written as a string.
    server->setHandler("help/check", [](const testserver::RecordedRequest& request) {
      Value states = Value::array();
      for (const Value& id : request.decoded["list"].items()) {
        states.items().push_back(Value::map({{"help_id", std::to_string(id.asInt())},
                                             {"regist_date", "2016-03-05 09:07:03"},
                                             {"update_date", "2016-03-05 09:07:03"}}));
      }
      return Reply::ok(Value::map({{"user_help_state", states}}));
    });
  }

  // Opens through the manager and records the callback's value in finishes. The 1100 is the local
  // z-order the window gets, which the first test checks.
  void openHelp(int id, engine::Scene* where) {
    TutorialManager::getInstance()->open(
        id, where, [this](bool seen) { finishes.push_back(seen); }, 1100);
  }

  // Waits for the opened state before tapping, then gives the closing 20 frames. The ASSERT macros
  // leave only this helper, not the calling test, so a failed wait is recorded and the test goes
  // on.
  void closeHelp() {
    HelpWindowLayer* window = TutorialManager::getInstance()->getHelpWindow();
    ASSERT_TRUE(runUntil([window] { return window->getState() == BaseWindowNode::STATE_OPENED; }));
    ASSERT_TRUE(engine::NodeDriver::tap(window, "Window/CloseButton/Button"));
    step(20);
  }

  // One entry per callback run: false after a help was shown and closed, true when it was already
  // seen and nothing was shown.
  std::vector<bool> finishes;
};

TEST_F(TutorialManagerTest, UnseenHelpOpensWithItsPagesThenCountsAsSeen) {
  openHelp(kHome, scene);
  HelpWindowLayer* window = TutorialManager::getInstance()->getHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->getScene(), scene);
  EXPECT_EQ(window->getLocalZOrder(), 1100);
  EXPECT_EQ(window->getPageView()->getPageCount(), 2);
  ASSERT_TRUE(settle());
  EXPECT_EQ(requestPaths(), Paths{"help/check"});
  // The report is answered by now, yet the callback stays pending until the window is closed.
  EXPECT_TRUE(finishes.empty());

  closeHelp();
  step(60);
  // The value is false although the help counts as seen on the next line: it tells whether the
  // help was seen when it was opened.
  EXPECT_EQ(finishes, std::vector<bool>{false});
  EXPECT_TRUE(TutorialManager::getInstance()->isSeenTutorial(kHome));

  // Seen: reported at once, nothing shown, nothing sent.
  server->clearRequests();
  openHelp(kHome, scene);
  // No frame is stepped after openHelp, so this also proves that the callback runs inside the
  // call.
  EXPECT_EQ(finishes, (std::vector<bool>{false, true}));
  EXPECT_NE(window->getState(), BaseWindowNode::STATE_OPENING);
  ASSERT_TRUE(settle());
  EXPECT_TRUE(requestPaths().empty());
}

TEST_F(TutorialManagerTest, RefusedReportLeavesTheHelpUnseen) {
  // The queued error answers the first report in place of the handler from SetUp.
  server->enqueue("help/check", Reply::error(-1401, "no"));
  openHelp(kHome, scene);
  ASSERT_TRUE(settle());
  closeHelp();
  EXPECT_FALSE(TutorialManager::getInstance()->isSeenTutorial(kHome));
  openHelp(kHome, scene);
  EXPECT_EQ(TutorialManager::getInstance()->getHelpWindow()->getState(), BaseWindowNode::STATE_OPENING);
  ASSERT_TRUE(settle());
  // Both openings send a report, the refused one and the repeat.
  EXPECT_EQ(requestPaths(), (Paths{"help/check", "help/check"}));
}

TEST_F(TutorialManagerTest, SecondHelpInTheSameSceneReusesTheWindowAndReplacesTheCallback) {
  openHelp(kHome, scene);
  HelpWindowLayer* window = TutorialManager::getInstance()->getHelpWindow();
  // Before the first is closed: the second callback replaces the first, which never runs. A help
  // without a record opens without pages of its own and is still reported.
  std::vector<std::string> calls;
  TutorialManager::getInstance()->open(
      kInformation, scene, [&calls](bool) { calls.push_back("second"); }, 1100);
  EXPECT_EQ(TutorialManager::getInstance()->getHelpWindow(), window);
  // Still the two pages of the home help, since the second help has no record to bring any.
  EXPECT_EQ(window->getPageView()->getPageCount(), 2);
  ASSERT_TRUE(settle());
  closeHelp();
  EXPECT_TRUE(finishes.empty());
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  // Each open sends its own report, even though the window is closed only once.
  EXPECT_EQ(requestPaths(), (Paths{"help/check", "help/check"}));
  EXPECT_TRUE(TutorialManager::getInstance()->isSeenTutorial(kInformation));

  // Another scene gets a window of its own.
  engine::Scene* other = engine::Scene::create();
  engine::Director::getInstance()->replaceScene(other);
  step(2);
  // The home help was reported and accepted above. If it still counted as seen, openHelp would
  // call back at once and no window would appear in the new scene.
  ClientDatabaseManager::getInstance()->clear();
  openHelp(kHome, other);
  ASSERT_NE(TutorialManager::getInstance()->getHelpWindow(), nullptr);
  EXPECT_EQ(TutorialManager::getInstance()->getHelpWindow()->getScene(), other);
  ASSERT_TRUE(settle());
}
