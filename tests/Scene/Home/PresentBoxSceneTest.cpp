/*
 * Checks the present box from the first list request to receiving, deleting and refetching, with
 * the local message table compared along the way. open() queues a box answer and waits for the
 * rows; tests then queue the reply for the next action before they tap, because the tap sends the
 * request. Rows are found by seq no, so a null row is the proof that a message left the list.
 * Message lists read from the local database are raw pointers which the tests delete themselves.
 * Rounds that repeat a scenario clear that table and the recorded requests first.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Core/SystemText.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "Scene/Home/MainScene.h"
#include "Scene/Home/PresentBoxScene.h"
#include "Scene/SceneTest.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/MailWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/PresentListItemButtonNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Window/SelectWindowLayer.h"

using testserver::Reply;
using testserver::Value;

namespace {

// seq_no, attach type, attach id, value, important, status.
struct Message {
  // Identifies the message in requests, in the local table and in the row's node name.
  int seqNo;
  // 0 is a plain mail without a reward; the tests use 1 for points, and 2 to 4 only in the reward
  // texts.
  int attachType;
  // Its meaning depends on the type. For points it is the point id, such as "0" for medals and "1"
  // for exp; plain mails leave it empty.
  const char* attachId;
  int value;
  // Important messages are skipped by receive-all and are kept or deleted by a question after
  // reading.
  bool important;
  // 0 is unseen, which is what box() counts and what the scene confirms; 1 is already seen.
  int status;
};

// Numbers and flags are sent as strings, so the scene's parsing of text values is exercised too:
// seqNo 7 becomes "7" and important becomes "1".
Value record(const Message& m) {
  return Value::map({{"seq_no", std::to_string(m.seqNo)},
                     {"receive_date", "2016-03-05 09:07:03"},
                     {"title", "t" + std::to_string(m.seqNo)},
                     {"body", "b"},
                     {"attach_type", std::to_string(m.attachType)},
                     {"attach_id", m.attachId},
                     {"attach_value", std::to_string(m.value)},
                     {"is_important", m.important ? "1" : "0"},
                     {"status", std::to_string(m.status)}});
}

// A negative total means the size of the list. Passing a total lets a test name the server's full
// count separately from the messages it sends.
Reply box(const std::vector<Message>& messages, int total = -1) {
  Value list = Value::array();
  int unseen = 0;
  for (const Message& m : messages) {
    list.items().push_back(record(m));
    // The comparison adds 1 for a message with status 0 and nothing otherwise: statuses 0, 1, 0
    // give a check_count of 2.
    unseen += m.status == 0;
  }
  return Reply::ok(Value::map({{"check_count", unseen},
                               {"total_count", total < 0 ? static_cast<int>(messages.size()) : total},
                               {"presents", list}}));
}

// Unlike the string fields of a record, seq no lists in the answers are plain numbers.
Value ints(const std::vector<int>& list) {
  Value out = Value::array();
  for (int n : list) out.items().push_back(Value(n));
  return out;
}

class PresentBoxSceneTest : public SceneTest {
 protected:
  // The home help is marked as well because closing an empty box leads on to the home scene.
  void SetUp() override {
    SceneTest::SetUp();
    makeReturningPlayer();
    markHelpSeen(TutorialManager::TUTORIAL_ID_HOME);
    markHelpSeen(TutorialManager::TUTORIAL_ID_PRESENT_BOX);
  }

  // Returns once the rows are built, not once the local table is written; a test that reads the
  // table has to settle first. Windows opened by the answer are still open.
  PresentBoxScene* open(const std::vector<Message>& messages, int total = -1) {
    server->enqueue("present/getlist", box(messages, total));
    PresentBoxScene* scene = startScene<PresentBoxScene>();
    EXPECT_TRUE(runUntil([scene] { return !scene->isBuildingList(); }));
    return scene;
  }

  // Null when the list has no such row or when the node is of another kind. Seq no 7 is looked up
  // as "ScrollArea/PresentRow7".
  PresentListItemButtonNode* row(PresentBoxScene* scene, int seqNo) {
    return dynamic_cast<PresentListItemButtonNode*>(
        engine::NodeDriver::findNode(scene->getListView(), "ScrollArea/PresentRow" + std::to_string(seqNo)));
  }

  // False covers a missing row, a refused tap and a screen that does not come to rest. The three
  // steps let the tap take effect before settle() looks for pending work.
  bool tapRow(PresentBoxScene* scene, int seqNo) {
    PresentListItemButtonNode* node = row(scene, seqNo);
    if (!node || !engine::NodeDriver::tapNode(node->getChildByName("Button"))) return false;
    step(3);
    return settle();
  }
};

}  // namespace

TEST_F(PresentBoxSceneTest, AnEmptyBoxSaysSoAndGoesHomeWhenClosed) {
  PresentBoxScene* scene = open({});
  EXPECT_EQ(requestPaths(), (Paths{"present/getlist"}));
  // The box is asked for in full with one request, not page by page.
  EXPECT_EQ(server->requests()[0].decoded["get_all"].asInt(), 1);
  MessageWindowLayer* empty = scene->getEmptyListWindow();
  ASSERT_EQ(openWindowOf<MessageWindowLayer>(), empty);
  EXPECT_EQ(windowText(empty), SystemText::get("ST_MSG_PRESENT_LIST_NONE"));
  ASSERT_TRUE(tapWindowButton(empty, "OkButton"));
  // Closing the window is the way out of an empty box, so the test waits for the home scene
  // instead of settling here.
  EXPECT_TRUE(runUntilScene<MainScene>());
}

// 250 on the server: at most 200 are listed and built, and the limit is said once.
TEST_F(PresentBoxSceneTest, MoreThanTwoHundredListsTwoHundredAndSaysTheLimit) {
  std::vector<Message> messages;
  // Seq nos run from 1 to 250. Status 1 leaves nothing unseen to confirm, so that the limit
  // message is the subject here.
  for (int i = 0; i < 250; ++i) messages.push_back({i + 1, 1, "0", 10, false, 1});
  PresentBoxScene* scene = open(messages, 250);
  EXPECT_EQ(scene->getPresents().size(), 200u);
  EXPECT_EQ(scene->getBuiltRows(), 200);
  EXPECT_EQ(scene->getListView()->getContentList().size(), 200u);
  // The cap applies to the list and the rows, while the displayed total stays the server's 250.
  EXPECT_EQ(scene->getAllNum(), 250);
  EXPECT_EQ(windowText(openWindowOf<MessageWindowLayer>()), SystemText::get("ST_MSG_PRESENT_LIST_UPPER_LIMIT"));
  auto* count = dynamic_cast<engine::ui::Text*>(scene->getContentsLayer()->getChildByName("PresentALLNumber"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "250");
}

// The list is exactly the server's: after 200 messages an answer of 2 lists 2. The local table follows a
// frame after the first row is shown, and then holds the same 2.
TEST_F(PresentBoxSceneTest, TheListIsExactlyTheServersMessages) {
  std::vector<Message> many;
  for (int i = 0; i < 200; ++i) many.push_back({i + 1, 1, "0", 10, false, 1});
  PresentBoxScene* first = open(many);
  EXPECT_EQ(first->getListView()->getContentList().size(), 200u);
  // open() has only waited for the rows, so this gives the table write time to finish before it is
  // read.
  ASSERT_TRUE(settle());
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  std::vector<MessageData*> stored = db->getMessageList(200);
  EXPECT_EQ(stored.size(), 200u);
  for (MessageData* m : stored) delete m;

  // Seq no 7 was in the first box and 201 was not, so the answer checks both a row that stays and
  // one that is new, while 199 old ones must go.
  server->enqueue("present/getlist", box({{7, 0, "", 0, false, 1}, {201, 1, "0", 5, false, 1}}));
  // open() would wait for building to end and miss the state between the first row and the table
  // write, so the scene is started by hand.
  auto* second = PresentBoxScene::create();
  engine::Director::getInstance()->replaceScene(second);
  // Stops at the first built row, the earliest moment at which the screen shows the new answer.
  ASSERT_TRUE(runUntil([second] { return second->getBuiltRows() > 0; }));
  // Shown from the answer while the table still holds the last visit's rows.
  EXPECT_TRUE(second->isMessageTablePending());
  stored = db->getMessageList(200);
  // 200 old rows against 2 in the new answer: the screen cannot have taken its rows from this
  // table.
  EXPECT_EQ(stored.size(), 200u);
  for (MessageData* m : stored) delete m;
  // Both conditions are needed, because the rows and the table finish independently.
  ASSERT_TRUE(runUntil([second] { return !second->isBuildingList() && !second->isMessageTablePending(); }));
  EXPECT_EQ(second->getPresents().size(), 2u);
  EXPECT_EQ(second->getListView()->getContentList().size(), 2u);
  EXPECT_NE(row(second, 7), nullptr);
  EXPECT_NE(row(second, 201), nullptr);
  stored = db->getMessageList(200);
  ASSERT_EQ(stored.size(), 2u);
  std::vector<int> seqNos;
  for (MessageData* m : stored) {
    seqNos.push_back(m->getSeqNo());
    delete m;
  }
  // Sorted before comparing, so the test does not depend on the order in which the table returns
  // its rows.
  std::sort(seqNos.begin(), seqNos.end());
  EXPECT_EQ(seqNos, (std::vector<int>{7, 201}));
}

// The rows appear one per frame; confirmed rows keep the new mark for this visit.
TEST_F(PresentBoxSceneTest, RowsComeOnePerFrameAndKeepTheNewMarkOfThisVisit) {
  // Messages 1 and 3 are unseen and 2 is already seen, so the confirm request should carry exactly
  // two seq nos.
  server->enqueue("present/getlist", box({{1, 0, "", 0, false, 0}, {2, 0, "", 0, false, 1}, {3, 1, "0", 5, false, 0}}));
  server->enqueue("present/confirm", Reply::ok(Value::map({{"seq_no", ints({1, 3})}})));
  auto* scene = PresentBoxScene::create();
  // The scene goes to the Director directly so that frames can be counted, and the session is
  // therefore set by hand.
  NetworkClient::getInstance()->setSessionId(server->issueSession());
  engine::Director::getInstance()->replaceScene(scene);
  ASSERT_TRUE(runUntil([scene] { return scene->isBuildingList(); }));
  // Never more than one row a frame, until all three are there.
  for (int built = scene->getBuiltRows(), frames = 0; scene->isBuildingList() && frames < 10; ++frames) {
    step();
    // Compares with the count before this frame. At most one is required, not exactly one, so a
    // frame without a new row is allowed.
    EXPECT_LE(scene->getBuiltRows() - built, 1);
    built = scene->getBuiltRows();
  }
  EXPECT_EQ(scene->getBuiltRows(), 3);
  EXPECT_FALSE(scene->isBuildingList());
  ASSERT_TRUE(settle());
  const auto requests = server->requests();
  // Index 1 is the request after the list; at() throws if no confirmation was sent.
  const auto& confirm = requests.at(1);
  EXPECT_EQ(confirm.path, "present/confirm");
  ASSERT_EQ(confirm.decoded["seq_no"].items().size(), 2u);
  // The marks follow the status that came with the list, not the confirmed state: 1 and 3 keep
  // theirs although the server has just confirmed them.
  for (const auto& [seqNo, newMark] : {std::pair{1, true}, std::pair{2, false}, std::pair{3, true}}) {
    SCOPED_TRACE(seqNo);
    engine::Node* icon = engine::NodeDriver::findNode(row(scene, seqNo), "Button/NewIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->isVisible(), newMark);
  }
  // The local rows are seen now.
  std::vector<MessageData*> local = ClientDatabaseManager::getInstance()->getMessageList(200);
  for (MessageData* message : local) {
    EXPECT_EQ(message->getStatus(), MessageData::STATUS_CONFIRMED);
    delete message;
  }
}

// A plain mail is received when opened; closing it then drops an unimportant one and asks about an
// important one.
TEST_F(PresentBoxSceneTest, OpeningAMailReceivesIt) {
  for (bool important : {false, true}) {
    SCOPED_TRACE(important);
    // Both rounds use seq nos 7 and 8, so rows and requests left from the first round would blur
    // the second.
    ClientDatabaseManager::getInstance()->clearUserMessage();
    server->clearRequests();
    PresentBoxScene* scene = open({{7, 0, "", 0, important, 1}, {8, 1, "0", 1, false, 1}});
    // The reply must be waiting before the tap. An important mail stays in the box after
    // receiving, hence a total of 2 against 1.
    server->enqueue("present/receive", Reply::ok(Value::map({{"check_count", 0}, {"total_count", important ? 2 : 1},
                                                             {"seq_no", ints({7})}})));
    ASSERT_TRUE(tapRow(scene, 7));
    const auto requests = server->requests();
    // No button was pressed inside the mail window; tapping the row alone sent the request.
    EXPECT_EQ(requests.back().path, "present/receive");
    EXPECT_EQ(requests.back().decoded["seq_no"].items().at(0).asInt(), 7);
    ASSERT_EQ(openWindowOf<MailWindowLayer>(), scene->getMailWindow());
    ASSERT_TRUE(tapWindowButton(scene->getMailWindow(), "CloseButton"));
    ASSERT_TRUE(settle());
    if (important) {
      EXPECT_EQ(openWindowOf<SelectWindowLayer>(), scene->getSelectWindow());
      // Yes keeps the mail: it stays in the list, now with the received status, so reading it does
      // not remove it.
      ASSERT_TRUE(tapWindowButton(scene->getSelectWindow(), "YesButton"));
      ASSERT_TRUE(settle());
      ASSERT_NE(scene->getPresentData(7), nullptr);
      EXPECT_EQ(scene->getPresentData(7)->message->getStatus(), MessageData::STATUS_RECEIVED);
    } else {
      EXPECT_EQ(scene->getPresentData(7), nullptr);
      EXPECT_EQ(row(scene, 7), nullptr);
      // The neighbour must survive, which shows that only the received mail was dropped.
      EXPECT_NE(row(scene, 8), nullptr);
    }
  }
}

TEST_F(PresentBoxSceneTest, ReceiveAllWithOnlyImportantPresentsSendsNothing) {
  // Neither message qualifies: the first has a reward but is important, the second is unimportant
  // but has nothing attached.
  PresentBoxScene* scene = open({{1, 1, "0", 100, true, 1}, {2, 0, "", 0, false, 1}});
  const size_t before = server->requests().size();
  scene->openReceiveAllCheckWindow();
  ASSERT_TRUE(tapWindowButton(scene->getCheckWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  // Equal counts mean that accepting the question led to no request at all.
  EXPECT_EQ(server->requests().size(), before);
  EXPECT_EQ(windowText(scene->getMessageWindow()), SystemText::get("ST_MSG_RESULT_PRESENT_RECEIVE_ALL_NONE"));
}

// Receive-all: like rewards merge into one line, the balances are set (not added) and the list is
// what the answer left.
TEST_F(PresentBoxSceneTest, ReceiveAllMergesLikeRewardsAndSetsTheBalances) {
  // Three rewards of the same point id, one of another, and an important one. Receive-all should
  // take 1 to 4 and leave 5.
  PresentBoxScene* scene = open({{1, 1, "0", 100, false, 1},
                                 {2, 1, "0", 100, false, 1},
                                 {3, 1, "0", 100, false, 1},
                                 {4, 1, "1", 50, false, 1},
                                 {5, 1, "2", 5, true, 1}});
  // The server returns new balances, not gains: 400 medals although only 300 were attached. Point
  // id "9" checks that an unlisted kind does no harm to the others.
  server->enqueue("present/receive",
                  Reply::ok(Value::map({{"check_count", 0},
                                        {"total_count", 1},
                                        {"seq_no", ints({1, 2, 3, 4})},
                                        {"user_point", Value::array({Value::map({{"point_id", "0"}, {"count", "400"}}),
                                                                     Value::map({{"point_id", "1"}, {"count", "2500"}}),
                                                                     Value::map({{"point_id", "9"}, {"count", "7"}})})}})));
  // Seq nos 1 to 3 merge into 3 × 100 = 300 and seq no 4 stands alone with 50. The lines follow
  // the order in which each kind first appears.
  const std::string expected = SystemText::get("ST_MSG_RESULT_PRESENT_RECEIVE_ALL") + "\n" +
                               "<halign=center>\n<image=images/parts/display/icon_item_medal.png data=data1:data2>" +
                               SystemText::get("ST_MSG_POINT_ID_0") + " × 300\n" +
                               "<halign=center>\n<image=images/parts/display/icon_item_exp.png data=data1:data2>" +
                               SystemText::get("ST_MSG_POINT_ID_1") + " × 50\n";
  // Asked while the four presents are still listed, as receiving them takes them out of the box.
  EXPECT_EQ(scene->getReceiveAllItemText({1, 2, 3, 4}), expected);
  UserData* user = GameDataManager::getInstance()->getUserData();
  // Starting values tell setting from adding: exp must end at 2500, where adding would give 2510,
  // and gem must keep its 7 because this answer does not change it.
  user->setExp(10);
  user->setGem(7);
  scene->openReceiveAllCheckWindow();
  ASSERT_TRUE(tapWindowButton(scene->getCheckWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  ASSERT_EQ(server->requests().back().decoded["seq_no"].items().size(), 4u);
  EXPECT_EQ(user->getMedal(), 400);
  EXPECT_EQ(user->getExp(), 2500);
  EXPECT_EQ(user->getGem(), 7);
  EXPECT_EQ(scene->getResultWindow()->getState(), BaseWindowNode::STATE_OPENED);
  ASSERT_EQ(scene->getPresents().size(), 1u);
  EXPECT_EQ(scene->getPresents()[0]->message->getSeqNo(), 5);
  // The answer's seq nos are gone locally as well.
  std::vector<MessageData*> local = ClientDatabaseManager::getInstance()->getMessageList(200);
  // Five were stored and four received, so one row is left.
  EXPECT_EQ(local.size(), 1u);
  for (MessageData* message : local) delete message;
  // The result window is closed first; the row count is read once the list has settled after that.
  ASSERT_TRUE(tapWindowButton(scene->getResultWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(scene->getListView()->getContentList().size(), 1u);
}

TEST_F(PresentBoxSceneTest, RewardTexts) {
  const std::string medal = "<image=images/parts/display/icon_item_medal.png data=data1:data2>";
  struct Row {
    int attachType;
    const char* attachId;
    int attachValue;
    // Overrides the amount when it is not -1; with -1 the message's own attachValue is used.
    // Receive-all needs this to print a merged sum.
    int value;
    std::string expected;
  };
  // An attachment of 100 reads × 100 with -1 and × 300 with 300. Types 0 and -1 give an empty
  // text, while a known type with an unknown id still gives the centring tag without a line after
  // it.
  for (const Row& row : {Row{0, "", 0, -1, ""}, Row{-1, "0", 5, -1, ""},
                         Row{1, "0", 100, -1, "<halign=center>\n" + medal + SystemText::get("ST_MSG_POINT_ID_0") + " × 100\n"},
                         Row{1, "0", 100, 300, "<halign=center>\n" + medal + SystemText::get("ST_MSG_POINT_ID_0") + " × 300\n"},
                         Row{1, "7", 100, -1, "<halign=center>"},
                         // An item or card the local database does not know gives no line.
                         Row{2, "99", 1, -1, "<halign=center>"}, Row{3, "99,1", 1, -1, "<halign=center>"},
                         Row{4, "99", 2, -1, "<halign=center>"}}) {
    SCOPED_TRACE(row.attachId);
    // createTag() works on a message alone, so no scene or server answer is needed here.
    const MessageData message(1, "", "t", "b", row.attachType, row.attachId, row.attachValue, false,
                              MessageData::STATUS_NEW);
    EXPECT_EQ(PresentBoxScene::createTag(&message, row.value), row.expected);
  }
}

// A refused receive shows the server's text, then empties the local table and fetches the box again.
TEST_F(PresentBoxSceneTest, RefusedReceiveFetchesTheBoxAgain) {
  PresentBoxScene* scene = open({{1, 0, "", 0, false, 1}});
  server->enqueue("present/receive", Reply::error(-801, "already"));
  // Queued behind the first list, which open() has already used up, so the refetch gets a box with
  // a different seq no.
  server->enqueue("present/getlist", box({{2, 0, "", 0, false, 1}}));
  ASSERT_TRUE(tapRow(scene, 1));
  MessageWindowLayer* message = openWindowOf<MessageWindowLayer>();
  ASSERT_EQ(message, scene->getMessageWindow());
  // The refetch hangs on this OK: the message is shown first, and the box is asked for again after
  // it is closed.
  ASSERT_TRUE(tapWindowButton(message, "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(requestPaths().back(), "present/getlist");
  ASSERT_EQ(scene->getPresents().size(), 1u);
  // Seq no 2 was only in the second answer, so the list on screen comes from the refetch and not
  // from the first visit.
  EXPECT_EQ(scene->getPresents()[0]->message->getSeqNo(), 2);
}

// An important mail, once read, may be deleted: No sends its one seq no, and the box is what the
// answer left; a refused delete is the server's message and keeps the mail.
TEST_F(PresentBoxSceneTest, AReadImportantMailIsDeletedOnNo) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused);
    ClientDatabaseManager::getInstance()->clearUserMessage();
    server->clearRequests();
    PresentBoxScene* scene = open({{7, 0, "", 0, true, 1}, {8, 1, "0", 1, false, 1}});
    // Reading comes first in both rounds and succeeds, because the delete question appears only
    // after the mail has been opened and closed.
    server->enqueue("present/receive",
                    Reply::ok(Value::map({{"check_count", 0}, {"total_count", 2}, {"seq_no", ints({7})}})));
    // The two rounds differ only in this reply. A successful delete leaves one message, a refused
    // one leaves both.
    server->enqueue("present/delete",
                    refused ? Reply::error(-911, "no")
                            : Reply::ok(Value::map({{"check_count", 0}, {"total_count", 1}, {"seq_no", ints({7})}})));
    ASSERT_TRUE(tapRow(scene, 7));
    ASSERT_TRUE(tapWindowButton(scene->getMailWindow(), "CloseButton"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(openWindowOf<SelectWindowLayer>(), scene->getSelectWindow());
    EXPECT_EQ(windowText(scene->getSelectWindow()), "削除するプレゼントを選んでください。");
    ASSERT_TRUE(tapWindowButton(scene->getSelectWindow(), "NoButton"));
    ASSERT_TRUE(settle());
    // The box is rebuilt a row per frame after the delete, so the rows can be checked only when
    // that has ended.
    ASSERT_TRUE(runUntil([scene] { return !scene->isBuildingList(); }));
    // Kept in a local so that the reference taken from it below stays valid.
    const auto requests = server->requests();
    ASSERT_EQ(requests.back().path, "present/delete");
    const Value& sent = requests.back().decoded["seq_no"];
    ASSERT_EQ(sent.items().size(), 1u);
    EXPECT_EQ(sent.items()[0].asInt(), 7);
    std::vector<MessageData*> local = ClientDatabaseManager::getInstance()->getMessageList(200);
    // The table follows the server's verdict: seq no 7 goes when the delete is accepted and stays
    // when it is refused.
    EXPECT_EQ(local.size(), refused ? 2u : 1u);
    for (MessageData* message : local) delete message;
    auto* count = dynamic_cast<engine::ui::Text*>(scene->getContentsLayer()->getChildByName("PresentALLNumber"));
    ASSERT_NE(count, nullptr);
    if (refused) {
      EXPECT_EQ(windowText(openWindowOf<MessageWindowLayer>()),
                "カードの付与に失敗しました。誠にお手数ですが、サポートへの連絡をお願いします。");
      EXPECT_NE(scene->getPresentData(7), nullptr);
      // The count on screen must not be lowered ahead of the answer; it still reads 2 after the
      // refusal and 1 after a success.
      EXPECT_EQ(count->getString(), "2");
    } else {
      EXPECT_EQ(scene->getPresentData(7), nullptr);
      EXPECT_EQ(row(scene, 7), nullptr);
      EXPECT_NE(row(scene, 8), nullptr);
      EXPECT_EQ(count->getString(), "1");
    }
  }
}

// One present: the present window's receive button asks first, the answer sets the balance and says
// so, and closing that closes the present window and drops the received row.
TEST_F(PresentBoxSceneTest, OnePresentIsReceivedAfterTheQuestion) {
  // Two point presents, of which only seq no 3 is taken; 4 is there to show that the other row is
  // left alone.
  PresentBoxScene* scene = open({{3, 1, "0", 100, false, 1}, {4, 1, "1", 5, false, 1}});
  server->enqueue("present/receive",
                  Reply::ok(Value::map({{"check_count", 0},
                                        {"total_count", 1},
                                        {"seq_no", ints({3})},
                                        {"user_point", Value::array({Value::map({{"point_id", "0"}, {"count", "500"}})})}})));
  ASSERT_TRUE(tapRow(scene, 3));
  ASSERT_EQ(openWindowOf<MailWindowLayer>(), scene->getPresentWindow());
  // The last request is still the list: a present with a reward is not received by opening it,
  // unlike a plain mail.
  EXPECT_EQ(server->requests().back().path, "present/getlist");
  ASSERT_TRUE(tapWindowButton(scene->getPresentWindow(), "RecieveButton"));
  EXPECT_EQ(windowText(scene->getCheckWindow()), "このプレゼントを受け取ります。\nよろしいですか？");
  ASSERT_TRUE(tapWindowButton(scene->getCheckWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  const auto requests = server->requests();
  ASSERT_EQ(requests.back().path, "present/receive");
  const Value& sent = requests.back().decoded["seq_no"];
  ASSERT_EQ(sent.items().size(), 1u);
  EXPECT_EQ(sent.items()[0].asInt(), 3);
  // The balance in the answer replaces the old one, so it is 500 and not the attached 100 added to
  // something.
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getMedal(), 500);
  EXPECT_EQ(windowText(scene->getMessageWindow()), "プレゼントを受け取りました。");
  // This OK does the tidying up: it closes the present window behind the message and rebuilds the
  // list without the received row.
  ASSERT_TRUE(tapWindowButton(scene->getMessageWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  ASSERT_TRUE(runUntil([scene] { return !scene->isBuildingList(); }));
  EXPECT_EQ(scene->getPresentWindow()->getState(), BaseWindowNode::STATE_CLOSED);
  EXPECT_EQ(scene->getPresentData(3), nullptr);
  EXPECT_EQ(row(scene, 3), nullptr);
  EXPECT_NE(row(scene, 4), nullptr);
}
