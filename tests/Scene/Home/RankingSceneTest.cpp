/*
 * Runs RankingScene against a scripted server and compares the texts in its three frames, its list
 * and its message window with what each answer should produce. An answer is queued before the
 * scene starts, because starting it sends the ranking/getlist request; with nothing queued, the
 * canned ranking is served. The cases cover direct setter calls, an empty list, rankers without
 * cards and a refusal.
 */
#include <string>
#include <variant>
#include <vector>

#include "Core/SystemText.h"
#include "Scene/MenuSceneCapture.h"
#include "Scene/Home/RankingScene.h"
#include "Scene/SceneTest.h"
#include "UI/Text.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"

using testserver::Reply;
using testserver::Value;

namespace {

class RankingSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    makeReturningPlayer();
  }

  std::string frameText(RankingScene* scene, const std::string& path) {
    auto* label = dynamic_cast<engine::ui::Text*>(engine::NodeDriver::findNode(scene->getContentsLayer(), path));
    return label ? label->getString() : "<none>";
  }
};

// The position fills both the id and the ranking, so ranker(2, 0) is user "u2" in place 2 with no
// card; the other values are the same for every ranker.
Value ranker(int position, int cardId) {
  return Value::map({{"user_id", "u" + std::to_string(position)},
                     {"name", "n"},
                     {"rank", 3},
                     {"rank_point", 900},
                     {"ranking", position},
                     {"favorite_card_id", cardId},
                     {"favorite_card_subspecies_no", 1}});
}

}  // namespace

TEST_F(RankingSceneTest, OwnFiguresAndRows) {
  auto* scene = startScene<RankingScene>();
  // Before any answer: no date, 0 points, out of the ranking.
  EXPECT_EQ(requestPaths().front(), "ranking/getlist");
  struct Row {
    int position;
    std::string shown;
  };
  // Both 0 and -1 count as unranked, and 1 is the lowest number shown as such. The rows share one
  // scene, so each call must also replace the text left by the one before.
  for (const Row& row : {Row{0, SystemText::get("ST_MSG_RANKING_OUT_OF_RANKING")}, Row{-1, SystemText::get("ST_MSG_RANKING_OUT_OF_RANKING")},
                         Row{1, "1"}, Row{42, "42"}}) {
    scene->setRanking(row.position);
    EXPECT_EQ(frameText(scene, "RankFrame/Number"), row.shown);
  }
  // An empty date must leave the label empty, without the year and month characters of a filled
  // one.
  scene->setDate("");
  EXPECT_EQ(frameText(scene, "DateFrame/DateText"), "");
  // Points appear as bare digits, with no thousands separator.
  scene->setRankPoint(1230);
  EXPECT_EQ(frameText(scene, "RankPointFrame/Number"), "1230");
  // The canned ranking: five rows, a ranker with card id 0 has no card.
  EXPECT_EQ(scene->getRankers().size(), 5u);
  EXPECT_EQ(scene->getListView()->getContentList().size(), 5u);
  EXPECT_EQ(scene->getCardData(0, 0), nullptr);
}

TEST_F(RankingSceneTest, AnEmptyListGoesBackToTheBattleTab) {
  MenuSceneCapture modeSelect(SceneId::DuelModeSelect);
  server->enqueue("ranking/getlist", Reply::ok(Value::map({{"rank", 2},
                                                           {"rank_point", 10},
                                                           {"ranking", 0},
                                                           {"summary_date", ""},
                                                           {"list", Value::array()}})));
  auto* scene = startScene<RankingScene>();
  // The figures are taken over even though the list is empty: 10 points are shown, and ranking 0
  // becomes the unranked text.
  EXPECT_EQ(frameText(scene, "RankFrame/Number"), SystemText::get("ST_MSG_RANKING_OUT_OF_RANKING"));
  EXPECT_EQ(frameText(scene, "RankPointFrame/Number"), "10");
  EXPECT_EQ(frameText(scene, "DateFrame/DateText"), "");
  MessageWindowLayer* message = openWindowOf<MessageWindowLayer>();
  ASSERT_EQ(message, scene->getMessageWindow());
  EXPECT_EQ(windowText(message), SystemText::get("ST_MSG_NO_RANKER"));
  ASSERT_TRUE(tapWindowButton(message, "OkButton"));
  // The change of scene follows the closing of the window, so it has to play out before the
  // captured openings are counted.
  ASSERT_TRUE(settle());
  ASSERT_EQ(modeSelect.opened.size(), 1u);
  EXPECT_EQ(modeSelect.opened[0].value, 0);
}

// Rankers without a card need no download. The count's date is the server's UTC time shown in the
// device's local time (here nine hours ahead): year, month, day, hour and minutes in that order.
TEST_F(RankingSceneTest, RankersWithoutCardsNeedNoDownload) {
  // Set before the scene starts, since the date is converted when the answer arrives. Only the
  // exact server text gets a result: 23:07 on March 4 plus nine hours is 08:07 on March 5.
  // Anything else yields an empty string and fails the date check below.
  engine::JavaActivity::getInstance()->setStaticMethod(
      "utcStrToLocalTime", "(Ljava/lang/String;)Ljava/lang/String;", [](const engine::JavaArgs& args) {
        const auto* utc = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
        return engine::JavaValue(std::string(utc && *utc == "2016-03-04 23:07:00" ? "20160305080700" : ""));
      });
  server->enqueue("ranking/getlist", Reply::ok(Value::map({{"rank", 2},
                                                           {"rank_point", 10},
                                                           {"ranking", 1},
                                                           {"summary_date", "2016-03-04 23:07:00"},
                                                           {"list", Value::array({ranker(1, 0), ranker(2, 0)})}})));
  auto* scene = startScene<RankingScene>();
  // Compares the whole list of requests, so one extra download request would fail here.
  EXPECT_EQ(requestPaths(), Paths{"ranking/getlist"});
  EXPECT_EQ(scene->getListView()->getContentList().size(), 2u);
  EXPECT_EQ(frameText(scene, "RankFrame/Number"), "1");
  // The seconds of 20160305080700 are dropped, and the leading zeros of month, day, hour and
  // minute stay.
  EXPECT_EQ(frameText(scene, "DateFrame/DateText"), "2016年03月05日\n08時07分");
}

// A refused ranking is the server's message; the figures stay as they started.
TEST_F(RankingSceneTest, ARefusedRankingKeepsTheStartFigures) {
  server->enqueue("ranking/getlist", Reply::error(-1401, "no"));
  auto* scene = startScene<RankingScene>();
  EXPECT_EQ(openWindowOf<MessageWindowLayer>(), scene->getMessageWindow());
  // The window's text differs from the "no" sent with code -1401, so the raw reply text must not
  // reach the player.
  EXPECT_EQ(windowText(scene->getMessageWindow()), "引き継ぎIDが使用済みです。");
  EXPECT_EQ(frameText(scene, "DateFrame/DateText"), "");
  EXPECT_EQ(frameText(scene, "RankPointFrame/Number"), "0");
  EXPECT_EQ(frameText(scene, "RankFrame/Number"), "ランキング圏外");
  EXPECT_TRUE(scene->getListView()->getContentList().empty());
}
