/*
 * Opens the shipped window layouts one after another, taps their buttons by node path and checks
 * what follows: the callback run, the sounds played, and whether the window closes or stays open.
 * Two tests walk tables of layouts and buttons; the others cover texts, counters, dimmed buttons
 * and a window with its own animations. Callbacks and sounds are checked right after a tap, since
 * both happen within it, while the closed state is checked only after stepping the frames of the
 * closing animation. Taking the sounds also clears them, so each check covers just what was played
 * since the one before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/SystemText.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Widget/Window/ApprovalWindowLayer.h"
#include "Widget/Window/ArticleWindowLayer.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/CheckUserPolicyWindowLayer.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/DuelEventWindowLayer.h"
#include "Widget/Window/DuelQuestWindowLayer.h"
#include "Widget/Window/FriendSearchResultWindowLayer.h"
#include "Widget/Window/FriendWindowLayer.h"
#include "Widget/Window/GachaUseTicketWindowLayer.h"
#include "Widget/Window/MailWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/SelectWindowLayer.h"
#include "Widget/Window/SingleWordWindowLayer.h"
#include "Widget/Kit/UseItemButtonNode.h"
#include "Widget/WidgetTest.h"

using engine::NodeDriver;

namespace {

// Gives "<missing>" when the node is absent or is not a text, because the cast then yields null. A
// wrong path therefore shows up as a failed comparison and not as a crash.
std::string textOf(engine::Node* root, const std::string& path) {
  auto* text = dynamic_cast<engine::ui::Text*>(NodeDriver::findNode(root, path));
  return text ? text->getString() : "<missing>";
}

}  // namespace

// The shipped window layouts, opened in the running scene.
class DialogTest : public WidgetTest {
 protected:
  // The layouts are found relative to "csbs". The path has to be added after the base SetUp and
  // goes away with the file utilities that the base TearDown destroys.
  void SetUp() override {
    WidgetTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath("csbs");
  }

  // Hides the base version and adds the folder, so "LayerWindowMail.csb" loads
  // "layer/window/LayerWindowMail.csb". The qualified call is needed, as a plain openWindow here
  // would call itself without end.
  template <class T>
  T* openWindow(const std::string& path) {
    return WidgetTest::openWindow<T>("layer/window/" + path);
  }

  // The touchable part is the inner node: "OkButton" is tapped at "Window/OkButton/Button".
  static bool tapButton(BaseWindowNode* window, const std::string& name) {
    return NodeDriver::tap(window, "Window/" + name + "/Button");
  }
};

// Each row opens a fresh window, binds its action if it has one, taps one button and compares the
// calls, the sounds and the final state with the row.
TEST_F(DialogTest, ButtonBindings) {
  struct Row {
    const char* layout;
    const char* button;
    // Sets the action under test to count into *calls; null for buttons without one.
    std::function<void(BaseWindowNode*, int*)> bind;
    // Whether the tap also closes the window. Some buttons run their action and leave the window
    // open, such as the receive button of the present window.
    bool closes;
    const char* clickSound;
  };
  // Windows are opened as BaseWindowNode, and the bind functions cast down without a check. A
  // row's cast must therefore name the class its layout really creates. One class can serve
  // several layouts, as DuelEventWindowLayer does for the entry and the start window.
  const std::vector<Row> rows = {
      {"LayerWindowMessage.csb", "OkButton", nullptr, true, "se_001"},
      {"LayerWindowMessageMiddle.csb", "OkButton", nullptr, true, "se_001"},
      {"LayerWindowMessageLevelUp.csb", "OkButton", nullptr, true, "se_001"},
      {"LayerWindowCheckUserPolicy.csb", "UserPolicyButton",
       [](BaseWindowNode* w, int* n) {
         static_cast<CheckUserPolicyWindowLayer*>(w)->setUserPolicyCallback([n] { ++*n; });
       },
       false, "se_001"},
      {"LayerWindowCheckUserPolicy.csb", "AgreeButton",
       [](BaseWindowNode* w, int* n) { static_cast<CheckUserPolicyWindowLayer*>(w)->setAgreeCallback([n] { ++*n; }); },
       false, "se_001"},
      {"LayerWindowCheckUserPolicy.csb", "DisAgreeButton",
       [](BaseWindowNode* w, int* n) {
         static_cast<CheckUserPolicyWindowLayer*>(w)->setDisagreeCallback([n] { ++*n; });
       },
       false, "se_002"},
      {"LayerWindowMail.csb", "CloseButton",
       [](BaseWindowNode* w, int* n) { static_cast<MailWindowLayer*>(w)->setCancelCallback([n] { ++*n; }); }, true,
       "se_002"},
      {"LayerWindowPresent.csb", "RecieveButton",
       [](BaseWindowNode* w, int* n) { static_cast<MailWindowLayer*>(w)->setReceiveCallback([n] { ++*n; }); }, false,
       "se_001"},
      {"LayerWindowDuelQuest.csb", "CloseButton",
       [](BaseWindowNode* w, int* n) { static_cast<DuelQuestWindowLayer*>(w)->setCancelCallback([n] { ++*n; }); }, true,
       "se_002"},
      {"LayerWindowDuelQuest.csb", "StartButton",
       [](BaseWindowNode* w, int* n) { static_cast<DuelQuestWindowLayer*>(w)->setStartCallback([n] { ++*n; }); }, true,
       "se_001"},
      {"LayerWindowDuelEventEntry.csb", "EntryButton",
       [](BaseWindowNode* w, int* n) { static_cast<DuelEventWindowLayer*>(w)->setStartCallback([n] { ++*n; }); }, true,
       "se_001"},
      {"LayerWindowDuelEventStart.csb", "StartButton",
       [](BaseWindowNode* w, int* n) { static_cast<DuelEventWindowLayer*>(w)->setStartCallback([n] { ++*n; }); }, true,
       "se_001"},
      {"LayerWindowDuelEventClosed.csb", "CloseButton", nullptr, true, "se_002"},
      {"LayerWindowFriend.csb", "ProposeButton",
       [](BaseWindowNode* w, int* n) { static_cast<FriendWindowLayer*>(w)->setProposeDuelCallback([n] { ++*n; }); },
       true, "se_001"},
      {"LayerWindowFriend.csb", "NeoProposeButton",
       [](BaseWindowNode* w, int* n) { static_cast<FriendWindowLayer*>(w)->setProposeNeoDuelCallback([n] { ++*n; }); },
       true, "se_001"},
      {"LayerWindowFriend.csb", "FriendCancelButton",
       [](BaseWindowNode* w, int* n) { static_cast<FriendWindowLayer*>(w)->setDeregisterCallback([n] { ++*n; }); },
       true, "se_001"},
      {"LayerWindowFriend.csb", "CloseButton", nullptr, true, "se_002"},
      {"LayerWindowApproval.csb", "ApproveButton",
       [](BaseWindowNode* w, int* n) { static_cast<ApprovalWindowLayer*>(w)->setApproveCallback([n] { ++*n; }); }, true,
       "se_001"},
      {"LayerWindowApproval.csb", "DisapproveButton",
       [](BaseWindowNode* w, int* n) { static_cast<ApprovalWindowLayer*>(w)->setDisapproveCallback([n] { ++*n; }); },
       true, "se_001"},
      {"LayerWindowApproval.csb", "CloseButton", nullptr, true, "se_002"},
      {"LayerWindowArticleUsePoint.csb", "ExchangeButton",
       [](BaseWindowNode* w, int* n) { static_cast<ArticleWindowLayer*>(w)->setUsePointCallback([n] { ++*n; }); },
       false, "se_001"},
      {"LayerWindowArticleUsePoint.csb", "CloseButton", nullptr, true, "se_002"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.layout) + " " + row.button);
    auto* window = openWindow<BaseWindowNode>(row.layout);
    ASSERT_NE(window, nullptr);
    // The bound callback keeps a pointer to this local, so the window must not be tapped again
    // once the row has ended.
    int calls = 0;
    if (row.bind) row.bind(window, &calls);
    // The fixture's counter adds up over all windows, so it starts again from zero for each row.
    closed = 0;
    ASSERT_TRUE(tapButton(window, row.button));
    // Checked before any frame is stepped: the callback runs within the tap, exactly once.
    EXPECT_EQ(calls, row.bind ? 1 : 0);
    // The click comes first and the closing sound follows in the same tap. The mail window's
    // CloseButton gives se_002 then se_004b, while the present window's RecieveButton gives se_001
    // alone.
    Sounds expected{row.clickSound};
    if (row.closes) expected.push_back("se_004b");
    EXPECT_EQ(takeSounds(), expected);
    // Twelve frames are enough for the closing animation; the closed callback has run by then.
    step(12);
    EXPECT_EQ(window->getState(), row.closes ? BaseWindowNode::STATE_CLOSED : BaseWindowNode::STATE_OPENED);
    EXPECT_EQ(closed, row.closes ? 1 : 0);
    // Windows that stayed open are still in the scene here, and the next row should find only its
    // own.
    window->removeFromParent();
  }
}

// Each of these windows reports 0 for the confirming button and 1 for the refusing or closing one,
// then closes by itself.
TEST_F(DialogTest, QuestionsReportTheirAnswer) {
  struct Row {
    const char* layout;
    const char* button;
    int type;
    const char* clickSound;
  };
  const Row rows[] = {{"LayerWindowCheck.csb", "CancelButton", 1, "se_002"},
                      {"LayerWindowCheck.csb", "OkButton", 0, "se_001"},
                      {"LayerWindowSelect.csb", "NoButton", 1, "se_001"},
                      {"LayerWindowSelect.csb", "YesButton", 0, "se_001"},
                      {"LayerWindowFriendSearchResult.csb", "OkButton", 0, "se_001"},
                      {"LayerWindowFriendSearchResult.csb", "CloseButton", 1, "se_002"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.layout) + " " + row.button);
    auto* window = openWindow<OkCancelWindowNode>(row.layout);
    ASSERT_NE(window, nullptr);
    std::vector<int> events;
    // The event type converts to int here, which lets the answers be compared with the plain
    // numbers in the rows.
    window->setEventCallback([&](OkCancelWindowNode*, const OkCancelWindowNode::EventType& t) { events.push_back(t); });
    ASSERT_TRUE(tapButton(window, row.button));
    EXPECT_EQ(events, std::vector<int>{row.type});
    EXPECT_EQ(takeSounds(), (Sounds{row.clickSound, "se_004b"}));
    step(12);
    EXPECT_EQ(window->getState(), BaseWindowNode::STATE_CLOSED);
    window->removeFromParent();
  }
  auto* check = openWindow<CheckWindowLayer>("LayerWindowCheck.csb");
  check->setText("Delete?");
  EXPECT_EQ(textOf(check, "Window/Text"), "Delete?");
}

// Without a callback this OkButton closes the window, as the first table shows. With one set, the
// tap only runs the callback and closing is left to the caller.
TEST_F(DialogTest, MessageWindowOkCanBeTakenOverByTheCaller) {
  auto* message = openWindow<MessageWindowLayer>("LayerWindowMessage.csb");
  // The percent signs check that the text is shown as it is and not read as a format.
  message->setText("Done %s %n");
  EXPECT_EQ(textOf(message, "Window/Text"), "Done %s %n");
  int ok = 0;
  message->setOkButtonCallback([&](BaseButtonNode*) { ++ok; });
  tapButton(message, "OkButton");
  // Longer than the 12 frames a close takes, so a window that had begun to close would no longer
  // be opened.
  step(20);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(message->getState(), BaseWindowNode::STATE_OPENED);
  message->close(false);
  step(12);
  EXPECT_EQ(closed, 1);
}

// The start button follows the two battle numbers: 3 of 3 dims it, 2 of 5 leaves it bright, and a
// limit of -1 shows the free text in place of a count.
TEST_F(DialogTest, EventDuelCounters) {
  auto* window = openWindow<DuelEventWindowLayer>("LayerWindowDuelEventStart.csb");
  auto* start = static_cast<BaseButtonNode*>(NodeDriver::findNode(window, "Window/StartButton"));
  window->setBattleNum(3, 3);
  EXPECT_EQ(textOf(window, "Window/StartButton/Button/ValueNumber"), "3/3");
  EXPECT_FALSE(start->getButton()->isBright());
  tapButton(window, "StartButton");  // dim: untouchable
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_OPENED);
  EXPECT_EQ(takeSounds(), Sounds{});
  // Also shows that a dimmed button becomes bright again when the numbers change.
  window->setBattleNum(0, -1);
  EXPECT_EQ(textOf(window, "Window/StartButton/Button/ValueNumber"),
            SystemText::get("ST_MSG_INFO_EVENT_MATCH_COUNT_FREE"));
  EXPECT_TRUE(start->getButton()->isBright());
  window->setBattleNum(2, 5);
  EXPECT_EQ(textOf(window, "Window/StartButton/Button/ValueNumber"), "2/5");
  EXPECT_TRUE(start->getButton()->isBright());
  window->setDivisionNum(4, 12);
  window->setRank(7);
  window->setScore(12345);
  window->setTitle("Spring cup");
  EXPECT_EQ(textOf(window, "Window/EventDivision/NumberText"), "4/12");
  EXPECT_EQ(textOf(window, "Window/EventRank/NumberText"), "7");
  EXPECT_EQ(textOf(window, "Window/EventPoint/NumberText"), "12345");
  EXPECT_EQ(textOf(window, "Window/NameText"), "Spring cup");

  auto* ticket = openWindow<DuelEventWindowLayer>("LayerWindowDuelEventEntryTicket.csb");
  // Takes 2 items with only 1 at hand, so the entry button is dim from the start.
  ticket->setUseItem("images/item/ticket.png", 2, 1);
  auto* entry = static_cast<UseItemButtonNode*>(NodeDriver::findNode(ticket, "Window/EntryButton"));
  EXPECT_EQ(entry->getItemConsumeNum(), 2);
  EXPECT_FALSE(entry->getButton()->isBright());
}

// Unlike the other question windows, this one stays open after OK, and only the close button ends
// it.
TEST_F(DialogTest, TicketDrawReportsOkAndStaysOpen) {
  auto* window = openWindow<GachaUseTicketWindowLayer>("LayerWindowGachaUseTicket.csb");
  std::vector<int> events;
  window->setEventCallback([&](OkCancelWindowNode*, const OkCancelWindowNode::EventType& t) { events.push_back(t); });
  auto* ok = static_cast<UseItemButtonNode*>(NodeDriver::findNode(window, "Window/OkButton"));
  // The draw costs 3 and 2 are held, so OK is dim. Raising the number held to 3 further down is
  // just enough to enable it.
  window->setItemConsumeNum(3);
  window->setItemNum(2);
  EXPECT_FALSE(ok->getButton()->isBright());
  tapButton(window, "OkButton");
  EXPECT_TRUE(events.empty());  // too few: dim and untouchable

  window->setItemNum(3);
  tapButton(window, "OkButton");
  step(20);
  EXPECT_EQ(events, std::vector<int>{0});
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_OPENED);
  // Sounds were not taken since the window opened, so the single click also proves that the tap on
  // the dim button was silent.
  EXPECT_EQ(takeSounds(), Sounds{"se_001"});

  tapButton(window, "CloseButton");
  EXPECT_EQ(events, (std::vector<int>{0, 1}));
  step(12);
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_CLOSED);
}

TEST_F(DialogTest, SingleWordPopsInAndOutWithItsOwnAnimations) {
  // Created by hand because openWindow would step past the first animation frame and discard the
  // opening sound, and both are checked here.
  auto* word = GameCSLoader::createNode<SingleWordWindowLayer*>("layer/window/LayerWindowSingleWord.csb");
  ASSERT_NE(word, nullptr);
  scene->addChild(word, 1210);
  word->setText("Win!");
  EXPECT_EQ(textOf(word, "Window/Text"), "Win!");
  engine::Node* frame = word->getChildByName("Window");
  int opened = 0;
  // Set before open so that the end of the opening animation is counted.
  word->setOpenedCallback([&](BaseWindowNode*) { ++opened; });
  word->open();
  EXPECT_FLOAT_EQ(frame->getScaleX(), 1.6f);  // WordIn's first frame
  EXPECT_EQ(takeSounds(), Sounds{"se_003"});
  // Sixteen frames bring the scale from 1.6 down to 1 and fire the opened callback once.
  step(16);
  EXPECT_EQ(opened, 1);
  EXPECT_FLOAT_EQ(frame->getScaleX(), 1.0f);
  word->close(false);
  step(16);
  EXPECT_EQ(word->getState(), BaseWindowNode::STATE_CLOSED);
  EXPECT_FLOAT_EQ(frame->getScaleX(), 0.6f);  // WordOut's last frame
  EXPECT_EQ(takeSounds(), Sounds{"se_004b"});
}
