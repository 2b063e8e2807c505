/*
 * Runs the friend list and the friend search against queued server answers, then checks the
 * requests sent, the rows and count shown and the text of the message window. For the list, open
 * queues the two answers the scene asks for on entering and waits until it is ready; a test then
 * clears the recorded requests, queues what one action needs and calls that action. Answers are
 * queued by path before the call that uses them, and server->requests() gives the order in which
 * the scene asked. The search tests inherit the fixture but start their own scene.
 */
#include <string>
#include <vector>

#include "Core/SystemText.h"
#include "Scene/Duel/DeckSelectArgs.h"
#include "Scene/Home/FriendScene.h"
#include "Scene/Home/FriendSearchScene.h"
#include "Scene/MenuSceneCapture.h"
#include "Scene/SceneTest.h"
#include "UI/Text.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/FriendSearchResultWindowLayer.h"
#include "Widget/Window/FriendWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Window/UserSearchSettingWindowLayer.h"

using testserver::Reply;
using testserver::Value;

namespace {

// The name is "n" and the id, so "r1" is called "nr1". Without a card id the subspecies number is
// 0 as well, which stands for a player with no favourite card. An entry used as a friend request
// also needs a friend_request_id, which the tests add themselves.
Value user(const std::string& id, int cardId = 0) {
  return Value::map({{"user_id", id},
                     {"name", "n" + id},
                     {"rank", 4},
                     {"favorite_card_id", cardId},
                     {"favorite_card_subspecies_no", cardId > 0 ? 1 : 0}});
}

// Ids run from "u0" to one below the count: users(2) holds "u0" and "u1", and users(0) would be an
// empty list.
Value users(int count) {
  Value list = Value::array();
  for (int i = 0; i < count; ++i) list.items().push_back(user("u" + std::to_string(i)));
  return list;
}

class FriendSceneTest : public SceneTest {
 protected:
  // The friend help is marked as seen so that it does not come up over the scene the tests work
  // on.
  void SetUp() override {
    SceneTest::SetUp();
    makeReturningPlayer();
    markHelpSeen(TutorialManager::TUTORIAL_ID_FRIEND);
  }

  // Both answers must be queued before the scene starts, because entering it sends both requests.
  // The lists sit under different keys, "friends" and "result". Waiting for STATE_READY means that
  // both answers have been taken in when a test goes on.
  FriendScene* open(Value friends, Value requests) {
    server->enqueue("friend/get", Reply::ok(Value::map({{"friends", std::move(friends)}})));
    server->enqueue("friend/get_request", Reply::ok(Value::map({{"result", std::move(requests)}})));
    FriendScene* scene = startScene<FriendScene>();
    EXPECT_TRUE(runUntil([scene] { return scene->getState() == FriendScene::STATE_READY; }));
    return scene;
  }

  static std::string text(engine::Node* root, const std::string& path) {
    auto* label = dynamic_cast<engine::ui::Text*>(engine::NodeDriver::findNode(root, path));
    return label ? label->getString() : "<none>";
  }
};

}  // namespace

TEST_F(FriendSceneTest, NoFriendsAndNoRequestsSaySoWithoutADownload) {
  FriendScene* scene = open(Value::array(), Value::array());
  EXPECT_EQ(requestPaths(), (Paths{"friend/get", "friend/get_request"}));
  EXPECT_EQ(server->requests()[1].decoded["direction"].asInt(), 1);
  EXPECT_TRUE(scene->getDisplayMessage()->isVisible());
  EXPECT_EQ(text(scene->getDisplayMessage(), "Frame/LabelText"), SystemText::get("ST_MSG_FRIEND_LIST_NONE_FRIEND"));
  EXPECT_EQ(text(scene->getContentsLayer(), "FriendNumber"), "0/99");
  // Called directly in place of a tap on the tab; the same label changes from the friends' empty
  // line to the requests' one.
  scene->setupListApproval();
  EXPECT_EQ(text(scene->getDisplayMessage(), "Frame/LabelText"), SystemText::get("ST_MSG_FRIEND_LIST_NONE_APPROVAL"));
}

// 99 friends read "99/99", on the request tab too; a favourite card id of 0 gives no card.
TEST_F(FriendSceneTest, TheCountIsTheFriendsCountOnBothTabs) {
  Value requests = Value::array({user("r1")});
  // Accepting and refusing go by this request id, while removing goes by the friend's user id.
  requests.items()[0].set("friend_request_id", Value(501));
  FriendScene* scene = open(users(99), requests);
  EXPECT_EQ(scene->getListView()->getContentList().size(), 99u);
  EXPECT_EQ(text(scene->getContentsLayer(), "FriendNumber"), "99/99");
  EXPECT_FALSE(scene->getDisplayMessage()->isVisible());
  // Counts the requests that wait, one here, and not the 99 friends.
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getFriendCheckNum(), 1);
  scene->setupListApproval();
  // The rows are built over several frames, so the list is read only when building has ended.
  ASSERT_TRUE(runUntil([scene] { return !scene->isBuildingList(); }));
  EXPECT_EQ(scene->getListView()->getContentList().size(), 1u);
  EXPECT_EQ(text(scene->getContentsLayer(), "FriendNumber"), "99/99");
  EXPECT_EQ(scene->getCardData(0, 0), nullptr);
}

// The standard duel asks deck selection for mode 6 with a regulation made with 1, the neo duel for
// mode 5 with one made with 0.
TEST_F(FriendSceneTest, FriendDuelsOpenDeckSelectionWithTheirModeAndRegulation) {
  // Records what deck selection is opened with, so the arguments can be checked for each kind of
  // duel.
  MenuSceneCapture deckSelect(SceneId::DeckSelect);
  struct Row {
    bool neo;
    const char* key;
    int mode;
    int allowDifferentTitle;
  };
  for (const Row& row : {Row{false, "ST_MSG_CHECK_FRIEND_FREE_BATTLE_STANDERD", 6, 1},
                         Row{true, "ST_MSG_CHECK_FRIEND_FREE_BATTLE_NEO", 5, 0}}) {
    SCOPED_TRACE(row.mode);
    // The capture outlives the passes; without clearing it, the second pass would find two entries
    // and read the first one's arguments.
    deckSelect.opened.clear();
    FriendScene* scene = open(users(1), Value::array());
    if (row.neo) {
      scene->openBattleNeoCheckWindow("u0");
    } else {
      scene->openBattleCheckWindow("u0");
    }
    EXPECT_EQ(windowText(scene->getCheckWindow()), SystemText::get(row.key));
    ASSERT_TRUE(tapWindowButton(scene->getCheckWindow(), "OkButton"));
    ASSERT_EQ(deckSelect.opened.size(), 1u);
    // Given a pointer, any_cast returns null for another type instead of throwing, which the next
    // assertion turns into a plain failure.
    const auto* args = std::any_cast<DeckSelectArgs>(&deckSelect.opened[0].payload);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->modeId, row.mode);
    // 6 for both duels, also for the neo duel whose modeId is 5, so the two fields must not be
    // taken for one another.
    EXPECT_EQ(args->duelModeType, 6);
    ASSERT_TRUE(args->regulation.has_value());
    EXPECT_EQ(args->regulation->getAllowDifferentTitle(), row.allowDifferentTitle);
    EXPECT_EQ(args->friendUserId, "u0");
  }
}

// Approving goes accept, requests, friends; the approval list is shown with its result.
TEST_F(FriendSceneTest, ApprovingAndRemovingReloadTheLists) {
  FriendScene* scene = open(users(1), Value::array());
  // Drops the two requests made on entering, so that index 0 below is the action's own request.
  server->clearRequests();
  // Both lists are read again after the accept. No answer is queued for friend/accept itself, so
  // it gets the server's default one.
  server->enqueue("friend/get_request", Reply::ok(Value::map({{"result", Value::array()}})));
  server->enqueue("friend/get", Reply::ok(Value::map({{"friends", users(2)}})));
  scene->acceptFriend(501);
  ASSERT_TRUE(settle());
  EXPECT_EQ(requestPaths(), (Paths{"friend/accept", "friend/get_request", "friend/get"}));
  EXPECT_EQ(server->requests()[0].decoded["friend_request_id"].asInt(), 501);
  EXPECT_EQ(windowText(scene->getMessageWindow()), SystemText::get("ST_MSG_RESULT_FRIEND_PROPOSE_ACCEPT"));
  EXPECT_EQ(text(scene->getContentsLayer(), "FriendNumber"), "2/99");
  // The result message is closed first, so that the removal below can open the same window with
  // its own text.
  ASSERT_TRUE(tapWindowButton(scene->getMessageWindow(), "OkButton"));
  ASSERT_TRUE(settle());

  server->clearRequests();
  server->enqueue("friend/remove", Reply::ok(Value::map({{"friend_id", "u1"}})));
  server->enqueue("friend/get", Reply::ok(Value::map({{"friends", users(1)}})));
  scene->removeFriend("u1");
  ASSERT_TRUE(settle());
  // Removing reads only the friends again; the requests are not asked for.
  EXPECT_EQ(requestPaths(), (Paths{"friend/remove", "friend/get"}));
  EXPECT_EQ(server->requests()[0].decoded["friend_id"].asString(), "u1");
  EXPECT_EQ(windowText(scene->getMessageWindow()), SystemText::get("ST_MSG_RESULT_FRIEND_DELETE"));
  // One row from the new friends answer. The approval list shown before had none, so the friends
  // are on show again.
  EXPECT_EQ(scene->getListView()->getContentList().size(), 1u);
}

// Refusing goes refuse, then requests, and shows the approval list (one request left of two, beside
// three friends) with its result.
TEST_F(FriendSceneTest, RefusingReloadsTheRequests) {
  Value requests = Value::array({user("r1"), user("r2")});
  requests.items()[0].set("friend_request_id", Value(501));
  requests.items()[1].set("friend_request_id", Value(502));
  // Three friends beside two requests, so the number of rows tells which list is shown: one row
  // afterwards can only be the requests.
  FriendScene* scene = open(users(3), requests);
  server->clearRequests();
  Value left = Value::array({user("r2")});
  left.items()[0].set("friend_request_id", Value(502));
  server->enqueue("friend/get_request", Reply::ok(Value::map({{"result", left}})));
  scene->refuseFriend(501);
  ASSERT_TRUE(settle());
  ASSERT_EQ(requestPaths(), (Paths{"friend/refuse", "friend/get_request"}));
  EXPECT_EQ(server->requests()[0].decoded["friend_request_id"].asInt(), 501);
  EXPECT_EQ(server->requests()[1].decoded["direction"].asInt(), 1);
  EXPECT_EQ(windowText(scene->getMessageWindow()), "フレンド申請を拒否しました。");
  EXPECT_EQ(scene->getListView()->getContentList().size(), 1u);
  // Follows the requests read anew, of which one is left.
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getFriendCheckNum(), 1);
  // The count is still the friends'.
  EXPECT_EQ(text(scene->getContentsLayer(), "FriendNumber"), "3/99");
}

// A refused answer is the server's message; nothing more is asked and the lists keep what they held.
TEST_F(FriendSceneTest, RefusedAnswersShowTheirMessageAndKeepTheLists) {
  struct Case {
    const char* path;
    int code;
    const char* shown;
  };
  // The sentence shown goes with the code and is not the text "no" that the reply carries: -303
  // gives the same line for accepting and refusing, -306 the one about a friend who is already
  // gone.
  const Case cases[] = {{"friend/accept", -303, "該当するフレンド申請データがありませんでした。"},
                        {"friend/refuse", -303, "該当するフレンド申請データがありませんでした。"},
                        {"friend/remove", -306, "このフレンドは既に削除されているか、フレンドではありません。"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Value requests = Value::array({user("r1")});
    requests.items()[0].set("friend_request_id", Value(501));
    FriendScene* scene = open(users(2), requests);
    server->clearRequests();
    server->enqueue(c.path, Reply::error(c.code, "no"));
    // Made a std::string because == on two const char* would compare addresses and not the words.
    const std::string path = c.path;
    if (path == "friend/accept") scene->acceptFriend(501);
    if (path == "friend/refuse") scene->refuseFriend(501);
    if (path == "friend/remove") scene->removeFriend("u1");
    ASSERT_TRUE(settle());
    // A single request: after a refusal neither list is read again.
    ASSERT_EQ(requestPaths(), Paths{c.path});
    EXPECT_EQ(openWindowOf<MessageWindowLayer>(), scene->getMessageWindow());
    EXPECT_EQ(windowText(scene->getMessageWindow()), c.shown);
    EXPECT_EQ(scene->getListView()->getContentList().size(), 2u);
    EXPECT_EQ(text(scene->getContentsLayer(), "FriendNumber"), "2/99");
  }

  // The friends refused on entering: the message, and the requests are never asked for.
  server->clearRequests();
  server->enqueue("friend/get", Reply::error(-306, "no"));
  // Started without open, which would queue an answer for friend/get_request and wait for a ready
  // state, though this entry stops at the friends' answer.
  FriendScene* scene = startScene<FriendScene>();
  EXPECT_EQ(requestPaths(), Paths{"friend/get"});
  EXPECT_EQ(windowText(scene->getMessageWindow()), "このフレンドは既に削除されているか、フレンドではありません。");
}

// Takes over SetUp and text from the friend tests; the separate name only groups the search tests.
class FriendSearchSceneTest : public FriendSceneTest {};

// A requested player leaves the results; more results than sent open the limit message.
TEST_F(FriendSearchSceneTest, SearchAndRequest) {
  FriendSearchScene* scene = startScene<FriendSearchScene>();
  // The setting window is already open on entering, so a test can type into it at once.
  EXPECT_EQ(scene->getSearchSettingWindow()->getState(), BaseWindowNode::STATE_OPENED);
  Value found = Value::array({user("a"), user("b"), user("c")});
  // has_next_page is what opens the limit message: 1 with three results opens it, and the empty
  // search below, with 0, leaves the window closed.
  server->enqueue("friend/search", Reply::ok(Value::map({{"has_next_page", 1}, {"result", found}})));
  typeInto(scene->getSearchSettingWindow(), "100000021");
  ASSERT_TRUE(tapWindowButton(scene->getSearchSettingWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(server->requests().back().decoded["search_word"].asString(), "100000021");
  EXPECT_EQ(scene->getListView()->getContentList().size(), 3u);
  EXPECT_FALSE(scene->getDisplayMessage()->isVisible());
  EXPECT_EQ(windowText(scene->getMessageWindow()), SystemText::get("ST_MSG_FRIEND_SEARCH_LIST_UPPER_LIMIT"));
  ASSERT_TRUE(tapWindowButton(scene->getMessageWindow(), "OkButton"));
  ASSERT_TRUE(settle());

  // The second row, tapped: its player's window, then the request.
  ASSERT_TRUE(engine::NodeDriver::tapNode(scene->getListView()->getContentList().at(1)->getChildByName("Button")));
  ASSERT_TRUE(tapWindowButton(scene->getSearchResultWindow(), "OkButton"));
  ASSERT_TRUE(tapWindowButton(scene->getCheckWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(server->requests().back().path, "friend/request");
  EXPECT_EQ(server->requests().back().decoded["friend_id"].asString(), "b");
  // The row is taken out of the results already held, which keep their order. The size is asserted
  // first because the lines below index into it.
  ASSERT_EQ(scene->getSearchResults().size(), 2u);
  EXPECT_EQ(scene->getSearchResults()[0].user_id, "a");
  EXPECT_EQ(scene->getSearchResults()[1].user_id, "c");
  EXPECT_EQ(scene->getListView()->getContentList().size(), 2u);
  EXPECT_EQ(windowText(scene->getMessageWindow()), SystemText::get("ST_MSG_RESULT_FRIEND_PROPOSE"));
}

TEST_F(FriendSearchSceneTest, NoResultShowsTheEmptyLine) {
  FriendSearchScene* scene = startScene<FriendSearchScene>();
  server->enqueue("friend/search", Reply::ok(Value::map({{"has_next_page", 0}, {"result", Value::array()}})));
  typeInto(scene->getSearchSettingWindow(), "x");
  ASSERT_TRUE(tapWindowButton(scene->getSearchSettingWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(scene->getDisplayMessage()->isVisible());
  EXPECT_EQ(text(scene->getDisplayMessage(), "Frame/LabelText"), SystemText::get("ST_MSG_FRIEND_SEARCH_LIST_NONE_USER"));
  // An empty result is told by the line in the list alone, with no window to close.
  EXPECT_EQ(scene->getMessageWindow()->getState(), BaseWindowNode::STATE_CLOSED);
}
