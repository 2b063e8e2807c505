/*
 * Checks the static functions of DuelModeSelectScene that decide how a mode is listed, without
 * opening a scene. Each table row is turned into a MatchModeInfo by makeMode() and asked for its
 * layout on all three tabs, where an empty string means the mode is not listed there. Event modes
 * are further checked for their icon, their window and whether the player has entered. A second
 * test maps the names of the tab buttons to categories.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameData/Record/MatchModeInfo.h"
#include "Scene/Duel/DuelModeSelectScene.h"

namespace {

// Rows fill these by position and may stop early, the rest keeping their defaults: {3, 1, 1} is an
// entered event in period status 1 with no user limit.
struct ModeFields {
  int type;
  int periodStatus = 0;
  int entryStatus = 0;
  int userCount = 0;
  // -1 means no limit: a count of 0 leaves such an event open, while a count of 0 against a limit
  // of 0 is full.
  int userLimit = -1;
  int useItemType = 0;
  int allowDifferentTitle = 1;
};

struct RowCase {
  const char* name;
  ModeFields mode;
  // The row layout on the battle, quest and event tabs ("" for none).
  std::string battle, quest, event;
  int icon;        // event rows only
  int window;      // event rows only
  bool entered;
};

MatchModeInfo makeMode(const ModeFields& f) {
  MatchModeInfo mode;
  mode.type = f.type;
  mode.period_status = f.periodStatus;
  mode.entry_status = f.entryStatus;
  mode.user_count = f.userCount;
  mode.user_limit = f.userLimit;
  mode.use_item_type = f.useItemType;
  mode.allow_different_title = f.allowDifferentTitle;
  return mode;
}

const std::string kFree = "node/button/NodeButtonListItemBattleFree.csb";
const std::string kFreeNeo = "node/button/NodeButtonListItemBattleFreeNeo.csb";
const std::string kRank = "node/button/NodeButtonListItemBattleRank.csb";
const std::string kQuest = "node/button/NodeButtonListItemQuest.csb";
const std::string kEvent = "node/button/NodeButtonListItemBattleEvent.csb";

TEST(DuelModeRowTest, RowsPerTabAndTypeWithTheEventIconAndWindow) {
  // The period status decides first, then the entry, then the places. With 10 of 10 places taken,
  // an entered player gets icon 2 and window 3, but period status 1 turns that into icon 3 and
  // window 4. The cost type matters only while a place is free: 11 users of 10 with type 1 give
  // window 2, not 1.
  const std::vector<RowCase> cases = {
      {"free with different titles", {1}, kFree, "", "", 0, 0, false},
      {"free of one title", {1, 0, 0, 0, -1, 0, 0}, kFreeNeo, "", "", 0, 0, false},
      {"rank", {5}, kRank, "", "", 0, 0, false},
      {"quest", {2}, "", kQuest, "", 0, 0, false},
      {"friend modes are not listed", {6}, "", "", "", 0, 0, false},
      {"unknown types are not listed", {4}, "", "", "", 0, 0, false},
      {"event open for entry", {3}, "", "", kEvent, 0, 0, false},
      {"event entry with points", {3, 0, 0, 0, -1, 1}, "", "", kEvent, 0, 1, false},
      {"event entry with items", {3, 0, 0, 0, -1, 2}, "", "", kEvent, 0, 1, false},
      {"event entry with an unknown cost type", {3, 0, 0, 0, -1, 3}, "", "", kEvent, 0, 0, false},
      {"event full", {3, 0, 0, 10, 10}, "", "", kEvent, 1, 2, false},
      {"event over full", {3, 0, 0, 11, 10, 1}, "", "", kEvent, 1, 2, false},
      {"event one place left", {3, 0, 0, 9, 10}, "", "", kEvent, 0, 0, false},
      {"event with a limit of 0 is full", {3, 0, 0, 0, 0}, "", "", kEvent, 1, 2, false},
      {"event entered", {3, 0, 1, 10, 10}, "", "", kEvent, 2, 3, true},
      {"event with another entry status is entered", {3, 0, 2}, "", "", kEvent, 2, 3, true},
      {"event with a negative entry status is entered", {3, 0, -1}, "", "", kEvent, 2, 3, true},
      {"event battles running", {3, 1, 1}, "", "", kEvent, 3, 4, true},
      {"event battles running, not entered", {3, 1, 0, 10, 10}, "", "", kEvent, 3, 4, false},
      {"event closed", {3, 2, 1}, "", "", kEvent, 4, 2, true},
      {"event with another period status is closed", {3, 5, 0}, "", "", kEvent, 4, 2, false},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const MatchModeInfo mode = makeMode(c.mode);
    EXPECT_EQ(DuelModeSelectScene::getListItemLayout(mode, DuelModeSelectScene::CATEGORY_BATTLE), c.battle);
    EXPECT_EQ(DuelModeSelectScene::getListItemLayout(mode, DuelModeSelectScene::CATEGORY_QUEST), c.quest);
    EXPECT_EQ(DuelModeSelectScene::getListItemLayout(mode, DuelModeSelectScene::CATEGORY_EVENT), c.event);
    // The zeros for icon and window in the other rows are filler, not expected values.
    if (c.mode.type != 3) continue;
    EXPECT_EQ(DuelModeSelectScene::getEventIconType(mode), c.icon);
    EXPECT_EQ(static_cast<int>(DuelModeSelectScene::getEventWindowType(mode)), c.window);
    EXPECT_EQ(DuelModeSelectScene::isEntered(mode), c.entered);
  }
}

TEST(DuelModeRowTest, TabNames) {
  // Starts on the event tab so that the first lookup has to write its result to give 0. The
  // unknown name at the end must leave the 2 of the lookup before it in place.
  DuelModeSelectScene::Category category = DuelModeSelectScene::CATEGORY_EVENT;
  ASSERT_TRUE(DuelModeSelectScene::getCategoryByTabName("ButtonBattle", category));
  EXPECT_EQ(category, 0);
  ASSERT_TRUE(DuelModeSelectScene::getCategoryByTabName("ButtonQuest", category));
  EXPECT_EQ(category, 1);
  ASSERT_TRUE(DuelModeSelectScene::getCategoryByTabName("ButtonEvent", category));
  EXPECT_EQ(category, 2);
  EXPECT_FALSE(DuelModeSelectScene::getCategoryByTabName("ButtonRanking", category));
  EXPECT_EQ(category, 2);
}

}  // namespace
