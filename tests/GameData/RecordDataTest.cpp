/*
 * Checks small value records: point icons, printed dates, and the objects built from server
 * answers. UserDataLite and RegulationData are filled from plain info structs, and the tests
 * compare their getters with the fields that went in.
 */
#include <gtest/gtest.h>

#include "GameData/CardFixtures.h"
#include "GameData/DatetimeData.h"
#include "GameData/PointData.h"
#include "GameData/Record/MatchModeInfo.h"
#include "GameData/Record/MatchingUserInfo.h"
#include "GameData/RegulationData.h"
#include "GameData/SetData.h"
#include "GameData/UserDataLite.h"

namespace {

TEST(RecordDataTest, PointIcons) {
  EXPECT_EQ(PointData(POINT_TYPE_GEM, 30).getIconPath(), "images/parts/display/icon_varkegem.png");
  EXPECT_EQ(PointData(POINT_TYPE_MEDAL, 1).getIconPath(), "images/parts/display/icon_item_medal.png");
  // A type outside the enum gives an empty path instead of another type's icon.
  EXPECT_EQ(PointData(static_cast<PointType>(7), 1).getIconPath(), "");
}

TEST(RecordDataTest, DatetimePrintsFixedWidth) {
  EXPECT_EQ(DatetimeData(0, 0, 0, 0, 0, 0).getDatetime(), "0000-00-00 00:00:00");
  EXPECT_EQ(DatetimeData(2024, 3, 9, 7, 5, 1).getDatetime(), "2024-03-09 07:05:01");
  // Text that holds no date prints as the all-zero date, the same as six zero fields.
  EXPECT_EQ(DatetimeData(std::string()).getDatetime(), "0000-00-00 00:00:00");
}

TEST(RecordDataTest, RecordsFromServerAnswers) {
  MatchingUserInfo info;
  info.user_id = "u1";
  info.name = "Rival";
  info.rank = 12;
  info.favorite_card_id = 3;
  info.favorite_subspecies_no = 1;
  // deserialize hands over a new object, which the unique_ptr deletes.
  std::unique_ptr<UserDataLite> user(UserDataLite::deserialize(info));
  EXPECT_EQ(user->getUserId(), "u1");
  EXPECT_EQ(user->getUserName(), "Rival");
  EXPECT_EQ(user->getRank(), 12);
  EXPECT_EQ(user->getFavoriteCardId(), 3);
  EXPECT_EQ(user->getFavoriteSubspeciesNo(), 1);

  MatchModeInfo mode;
  mode.allow_different_title = 1;
  mode.title_id = 4;
  mode.cost_from = 5;
  mode.cost_to = 30;
  // The constructor taking a server answer clamps as well: range 0 to 9 is read back as 1 to 3,
  // while the rarity start of -1 stays unset.
  mode.range_from = 0;
  mode.range_to = 9;
  mode.rarity_from = -1;
  mode.rarity_to = 3;
  RegulationData regulation(&mode);
  EXPECT_EQ(regulation.getAllowDifferentTitle(), 1);
  EXPECT_EQ(regulation.getTitleId(), 4);
  EXPECT_EQ(regulation.getCostFrom(), 5);
  EXPECT_EQ(regulation.getCostTo(), 30);
  EXPECT_EQ(regulation.getRangeFrom(), 1);
  EXPECT_EQ(regulation.getRangeTo(), 3);
  EXPECT_EQ(regulation.getRarityFrom(), -1);
  EXPECT_EQ(regulation.getRarityTo(), 3);
  // A null answer yields the defaults. The cast picks the pointer constructor, since a bare
  // nullptr would not name the type.
  RegulationData none(static_cast<const MatchModeInfo*>(nullptr));
  EXPECT_EQ(none.getAllowDifferentTitle(), 0);
  EXPECT_EQ(none.getCostTo(), 50);
  EXPECT_EQ(none.getTitleId(), -1);
}

}  // namespace
