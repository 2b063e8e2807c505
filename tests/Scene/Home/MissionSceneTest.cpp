/*
 * Checks how the mission screen sorts missions into tabs, builds rows and reports an empty or
 * refused list. open() queues the server's answer, starts the scene and waits until building has
 * ended, so tests begin with a complete daily tab. setupList() then switches or rebuilds a tab,
 * and rows arrive as frames are stepped.
 */
#include <string>
#include <vector>

#include "Core/SystemText.h"
#include "Scene/Home/MissionScene.h"
#include "Scene/SceneTest.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"

using testserver::Reply;
using testserver::Value;

namespace {

// Type picks the tab, and goal and progress feed the "progress/goal" text. The target text is
// built from the type, so type 0 reads "m0".
Value mission(int type, int goal, int progress, int attachType = 1, const char* attachId = "0") {
  return Value::map({{"mission_type", type},
                     {"target_text", "m" + std::to_string(type)},
                     {"target_point", goal},
                     {"current_point", progress},
                     {"start_date", ""},
                     {"end_date", ""},
                     {"attach_type", attachType},
                     {"attach_id", attachId},
                     {"attach_value", 3}});
}

class MissionSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    markHelpSeen(TutorialManager::TUTORIAL_ID_MISSION);
  }

  // The answer is queued before the scene starts, since entering the scene sends the request. The
  // wait is only an EXPECT: if building never ends, the failure is recorded and the test still
  // gets its scene.
  MissionScene* open(std::vector<Value> missions) {
    server->enqueue("mission/getlist", Reply::ok(Value::map({{"missions", Value::array(std::move(missions))}})));
    MissionScene* scene = startScene<MissionScene>();
    EXPECT_TRUE(runUntil([scene] { return !scene->isBuildingList(); }));
    return scene;
  }

  static std::string text(engine::Node* root, const std::string& path) {
    auto* label = dynamic_cast<engine::ui::Text*>(engine::NodeDriver::findNode(root, path));
    return label ? label->getString() : "<none>";
  }
};

}  // namespace

// The progress reads "%d/%d"; reaching or passing the goal shows the cleared mark; type 3 is never listed.
TEST_F(MissionSceneTest, ProgressAndClearedMarkAndOnlyKnownKinds) {
  // Five missions go in: three daily, one total, and one of type 3 that must land in no tab. The
  // daily ones sit at, above and below the goal of 5.
  MissionScene* scene = open({mission(0, 5, 5), mission(0, 5, 6), mission(0, 5, 4), mission(3, 1, 0), mission(1, 2, 0)});
  EXPECT_EQ(requestPaths(), Paths{"mission/getlist"});
  EXPECT_EQ(scene->getMissions(MISSION_TYPE_DAILY).size(), 3u);
  EXPECT_EQ(scene->getMissions(MISSION_TYPE_TOTAL).size(), 1u);
  EXPECT_TRUE(scene->getMissions(MISSION_TYPE_EVENT).empty());
  const std::vector<engine::Node*> rows = scene->getListView()->getContentList();
  // Three rows and not four: the list shows just the daily tab when the scene opens.
  ASSERT_EQ(rows.size(), 3u);
  struct Row {
    const char* rate;
    bool cleared;
  };
  const Row expected[] = {{"5/5", true}, {"6/5", true}, {"4/5", false}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(text(rows[i], "Button/RateText"), expected[i].rate);
    auto* mark = dynamic_cast<BaseSerialNode*>(engine::NodeDriver::findNode(rows[i], "Button/IconSerial"));
    ASSERT_NE(mark, nullptr);
    // The mark is a numbered picture: 1 is cleared, 0 is not. Progress 6 of 5 still counts as
    // cleared and is printed uncapped as "6/5".
    EXPECT_EQ(mark->getNumber(), expected[i].cleared ? 1 : 0);
  }
}

TEST_F(MissionSceneTest, AnEmptyTabSaysSo) {
  MissionScene* scene = open({mission(0, 1, 0)});
  // The daily tab has its one mission, so the message must start hidden; otherwise the checks in
  // the loop would prove nothing.
  EXPECT_FALSE(scene->getDisplayMessage()->isVisible());
  struct Row {
    MissionType type;
    const char* key;
  };
  for (const Row& row : {Row{MISSION_TYPE_EVENT, "ST_MSG_MISSION_LIST_NONE_EVENT"},
                         Row{MISSION_TYPE_TOTAL, "ST_MSG_MISSION_LIST_NONE_TOTAL"}}) {
    scene->setupList(row.type);
    step();
    EXPECT_TRUE(scene->getDisplayMessage()->isVisible());
    EXPECT_EQ(text(scene->getDisplayMessage(), "Frame/LabelText"), SystemText::get(row.key));
    EXPECT_TRUE(scene->getListView()->getContentList().empty());
  }
}

TEST_F(MissionSceneTest, TwentyDailyMissionsTakeTwentyFrames) {
  std::vector<Value> missions;
  for (int i = 0; i < 20; ++i) missions.push_back(mission(0, 10, i));
  MissionScene* scene = open(missions);
  // open() has already built the twenty rows. Setting up the same tab again must clear them, since
  // the first step below expects exactly one row.
  scene->setupList(MISSION_TYPE_DAILY);
  for (int frame = 1; frame <= 20; ++frame) {
    step();
    EXPECT_EQ(scene->getListView()->getContentList().size(), static_cast<size_t>(frame));
  }
  EXPECT_FALSE(scene->isBuildingList());
}

TEST_F(MissionSceneTest, ARefusedListShowsTheMessageAndEmptyTabs) {
  // open() is not used because it would queue a successful list.
  server->enqueue("mission/getlist", Reply::error(-301, "busy"));
  markHelpSeen(TutorialManager::TUTORIAL_ID_MISSION);
  MissionScene* scene = startScene<MissionScene>();
  EXPECT_EQ(openWindowOf<MessageWindowLayer>(), scene->getMessageWindow());
  EXPECT_TRUE(scene->getListView()->getContentList().empty());
}
