#include <gtest/gtest.h>

#include "GameData/CardFixtures.h"
#include "GameData/DatetimeData.h"
#include "GameData/PointData.h"
#include "GameData/SetData.h"

namespace {

TEST(RecordDataTest, PointIcons) {
  EXPECT_EQ(PointData(POINT_TYPE_GEM, 30).getIconPath(), "images/parts/display/icon_varkegem.png");
  EXPECT_EQ(PointData(POINT_TYPE_MEDAL, 1).getIconPath(), "images/parts/display/icon_item_medal.png");
  EXPECT_EQ(PointData(static_cast<PointType>(7), 1).getIconPath(), "");
}

TEST(RecordDataTest, DatetimePrintsFixedWidth) {
  EXPECT_EQ(DatetimeData(0, 0, 0, 0, 0, 0).getDatetime(), "0000-00-00 00:00:00");
  EXPECT_EQ(DatetimeData(2024, 3, 9, 7, 5, 1).getDatetime(), "2024-03-09 07:05:01");
}

}  // namespace
