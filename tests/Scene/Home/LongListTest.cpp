/*
 * Feeds four list screens an answer of 20,000 entries and checks that they stay responsive while
 * rows are still being built. The tests queue a large reply on the test server, then pass a fresh
 * scene to run(), which steps frames by hand, times them and stops at 100 rows. The timings go to
 * expectWithinBound(), which applies the 100 ms limit. The ranking and friend tests then leave
 * through back(), which needs a scene that has its contents layer and is still adding rows.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "Scene/Home/FriendScene.h"
#include "Scene/Home/FriendSearchScene.h"
#include "Scene/Home/RankingScene.h"
#include "Scene/Menu/ShopMenuScene.h"
#include "Scene/MenuSceneCapture.h"
#include "Scene/SceneTest.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/List/ScrollViewNode.h"

using testserver::Reply;
using testserver::Value;

namespace {

// Far above the 100 rows the tests wait for, so a list that stops growing at 100 has been
// interrupted and not merely completed.
constexpr int kEntries = 20000;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Calls the maker with 0 to kEntries - 1 in order, so the index can serve as a unique id and as a
// sort position.
Value entries(const std::function<Value(int)>& entry) {
  Value list = Value::array();
  for (int i = 0; i < kEntries; ++i) list.items().push_back(entry(i));
  return list;
}

// One user record as the friend, search and ranking answers carry it: index 7 gives user_id "u7"
// and name "n7". Ranking adds its own two fields on top.
Value player(int i) {
  return Value::map({{"user_id", "u" + std::to_string(i)},
                     {"name", "n" + std::to_string(i)},
                     {"rank", 4},
                     {"favorite_card_id", 0},
                     {"favorite_card_subspecies_no", 0}});
}

// Answers of 20,000 entries: no frame of the screen takes 100 ms or more, the rows come in over
// frames, and the back button answers while they do.
class LongListTest : public SceneTest {
 protected:
  // run() hands its scene straight to the Director, so the session has to be in place before that.
  // The help marks belong to the screens that would otherwise have help to show.
  void SetUp() override {
    SceneTest::SetUp();
    makeReturningPlayer();
    markHelpSeen(TutorialManager::TUTORIAL_ID_FRIEND);
    markHelpSeen(10000014);  // the shop's
    NetworkClient::getInstance()->setSessionId(server->issueSession());
  }

  // Longest frame times, kept apart because parsing a huge answer and building rows are different
  // costs with different limits in a sanitizer build.
  struct Frames {
    double longestMs = 0;  // frames that delivered no answer
    double answerMs = 0;   // frames that delivered one
    size_t rows = 0;
  };

  // Runs the scene until `rows` of its list are built (or 10 s of wall time), timing every frame.
  template <class T>
  Frames run(T* scene, size_t rows) {
    // The test drives frames itself from here: check the row count, let the network progress, then
    // time one step(). It returns normally on the 10 s limit too, so callers must check
    // frames.rows to learn whether the target was reached.
    engine::Director::getInstance()->replaceScene(scene);
    Frames frames;
    auto* http = engine::HttpClient::getInstance();
    int answers = 0;
    // The observer holds a reference to a local counter, which is why it is taken off again before
    // this function returns.
    http->setResponseObserver([&answers](const engine::HttpResponse&) { ++answers; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      // The list view can still be null in the first frames, before the scene has made it; that
      // counts as no rows.
      frames.rows = scene->getListView() ? scene->getListView()->getContentList().size() : 0;
      if (frames.rows >= rows) break;
      // Waiting up to 2 ms for the server happens before the clock starts, so network delay is not
      // charged to the frame.
      if (http->getPendingCount() > 0) http->waitForResponse(std::chrono::milliseconds(2));
      const int before = answers;
      const auto start = std::chrono::steady_clock::now();
      step();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      // If the counter moved during step(), this frame delivered an answer and its time goes to
      // answerMs; otherwise it goes to longestMs. With frames of 5, 60 (answer) and 8 ms the
      // result is longestMs 8 and answerMs 60.
      double& longest = answers > before ? frames.answerMs : frames.longestMs;
      longest = std::max(longest, ms);
    }
    // Must come before the return: the lambda refers to the local counter, which is gone
    // afterwards.
    http->setResponseObserver(nullptr);
    return frames;
  }

  // The rows come a slice a frame: no frame reaches 100 ms. The frame that delivers the answer is held to
  // the same bound except in the sanitizer build, where reading an answer of 20,000 entries on the main
  // thread alone takes longer.
  static void expectWithinBound(const Frames& frames) {
    EXPECT_LT(frames.longestMs, 100.0);
    if (!kSanitized) {
      EXPECT_LT(frames.answerMs, 100.0);
    }
  }

  // Taps the contents layer's back button; the rows stop coming.
  template <class T>
  void back(T* scene, engine::Node* contents) {
    // A null contents layer or a missing child both end as a null button and fail the assertion
    // below instead of crashing.
    auto* button = dynamic_cast<BaseButtonNode*>(contents ? contents->getChildByName("BackButton") : nullptr);
    ASSERT_NE(button, nullptr);
    // As a player would, once the connecting window has gone.
    ASSERT_TRUE(runUntil([] {
      // No window, a window outside a scene and a closed window all count as gone.
      const BaseWindowNode* connecting = NetworkIndicator::getInstance()->getWindow();
      return !connecting || !connecting->getScene() || connecting->getState() == BaseWindowNode::STATE_CLOSED;
    }));
    ASSERT_TRUE(engine::NodeDriver::tapNode(button->getChildByName("Button")));
    step(2);
    EXPECT_FALSE(scene->isBuildingList());
    // The count is taken after building has stopped, then compared after ten more frames: had
    // building gone on, rows would have been added in that time.
    const size_t rows = scene->getListView()->getContentList().size();
    step(10);
    EXPECT_EQ(scene->getListView()->getContentList().size(), rows);
  }
};

}  // namespace

TEST_F(LongListTest, Ranking) {
  // Placed before the scene runs so that it is ready when the back button asks for the duel mode
  // select; the test then waits for its opened list to fill.
  MenuSceneCapture modeSelect(SceneId::DuelModeSelect);
  server->enqueue(
      "ranking/getlist",
      Reply::ok(Value::map(
          {{"rank", 2}, {"rank_point", 10}, {"ranking", 1}, {"summary_date", ""}, {"list", entries([](int i) {
                                                                                     Value ranker = player(i);
                                                                                     // Points fall as the position rises: entry 0 has
                                                                                     // 20000 points and ranking 1, entry 19999 has 1
                                                                                     // point and ranking 20000.
                                                                                     ranker.set("rank_point",
                                                                                                kEntries - i);
                                                                                     ranker.set("ranking", i + 1);
                                                                                     return ranker;
                                                                                   })}})));
  RankingScene* scene = RankingScene::create();
  const Frames frames = run(scene, 100);
  expectWithinBound(frames);
  EXPECT_GE(frames.rows, 100u);
  ASSERT_EQ(scene->getRankers().size(), 20000u);
  // All 20,000 rankers are parsed while only part of the rows exist, so building must still be
  // under way. back() relies on that.
  EXPECT_TRUE(scene->isBuildingList());
  back(scene, scene->getContentsLayer());
  EXPECT_TRUE(runUntil([&] { return !modeSelect.opened.empty(); }));
}

TEST_F(LongListTest, Friends) {
  MenuSceneCapture home(SceneId::Main);
  server->enqueue("friend/get", Reply::ok(Value::map({{"friends", entries(player)}})));
  // The friend screen also asks for pending requests; an empty result keeps those out of the row
  // count.
  server->enqueue("friend/get_request", Reply::ok(Value::map({{"result", Value::array()}})));
  FriendScene* scene = FriendScene::create();
  const Frames frames = run(scene, 100);
  expectWithinBound(frames);
  EXPECT_GE(frames.rows, 100u);
  EXPECT_TRUE(scene->isBuildingList());
  back(scene, scene->getContentsLayer());
  EXPECT_TRUE(runUntil([&] { return !home.opened.empty(); }));
}

TEST_F(LongListTest, FriendSearch) {
  server->enqueue("friend/search", Reply::ok(Value::map({{"has_next_page", 0}, {"result", entries(player)}})));
  FriendSearchScene* scene = FriendSearchScene::create();
  // The search is started by hand, as this scene needs a query before it has anything to list. The
  // call precedes run(), so the reply is awaited inside the timed loop.
  scene->searchUser();
  const Frames frames = run(scene, 100);
  expectWithinBound(frames);
  EXPECT_GE(frames.rows, 100u);
  EXPECT_EQ(scene->getSearchResults().size(), 20000u);
  EXPECT_TRUE(scene->isBuildingList());
}

TEST_F(LongListTest, Shop) {
  // goods_id starts at 1 while order starts at 0. The dates span 2016 to the end of 2099, and a
  // count of 1 stays under the limit of 3.
  server->enqueue("shop/getlist", Reply::ok(Value::map({{"items", entries([](int i) {
                                                           return Value::map({{"goods_id", i + 1},
                                                                              {"icon", "item_001"},
                                                                              {"name", "goods"},
                                                                              {"explain", "text"},
                                                                              {"set_id", 1},
                                                                              {"price", 10},
                                                                              {"order", i},
                                                                              {"start", "2016-03-01 00:00:00"},
                                                                              {"finish", "2099-12-31 23:59:59"},
                                                                              {"day_of_week", 0},
                                                                              {"limit", 3},
                                                                              {"count", 1}});
                                                         })}})));
  ShopMenuScene* scene = ShopMenuScene::create();
  const Frames frames = run(scene, 100);
  expectWithinBound(frames);
  EXPECT_GE(frames.rows, 100u);
  EXPECT_EQ(scene->getGoods().size(), 20000u);
  EXPECT_TRUE(scene->isBuildingList());
  // Leaving through the footer: rows built later take no touch.
  scene->doReplaceScene();
  // No frame is stepped after leaving, so doReplaceScene() itself has to stop the building.
  EXPECT_FALSE(scene->isBuildingList());
}
