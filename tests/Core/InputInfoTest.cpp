/*
 * Builds input snapshots from a touch history and a position history and checks what is derived
 * from them. Index 0 holds the current entry and higher indices hold older ones.
 */
#include <gtest/gtest.h>

#include "Core/InputInfo.h"

namespace {

// The entries after the first two stay false, so the result depends on now and before alone.
InputInfo makeInput(bool now, bool before) {
  bool touch[InputInfo::HISTORY_SIZE] = {};
  engine::Vec2 position[InputInfo::HISTORY_SIZE];
  touch[0] = now;
  touch[1] = before;
  return InputInfo(touch, position);
}

}  // namespace

TEST(InputInfoTest, BeginAndEndCompareTheLastTwoEntries) {
  struct Case {
    bool now, before, touch, begin, end;
  } cases[] = {
      {true, false, true, true, false},
      {true, true, true, false, false},
      {false, true, false, false, true},
      {false, false, false, false, false},
  };
  for (const Case& c : cases) {
    InputInfo input = makeInput(c.now, c.before);
    EXPECT_EQ(input.isTouch(), c.touch) << c.now << c.before;
    EXPECT_EQ(input.isTouchBegin(), c.begin) << c.now << c.before;
    EXPECT_EQ(input.isTouchEnd(), c.end) << c.now << c.before;
  }
}

TEST(InputInfoTest, DeltaIsOlderMinusCurrentWithClampedAge) {
  bool touch[InputInfo::HISTORY_SIZE] = {};
  engine::Vec2 position[InputInfo::HISTORY_SIZE];
  // Entry k lies (k, -2k) away from entry 0, so a delta shows which entry was used.
  for (int k = 0; k < InputInfo::HISTORY_SIZE; ++k) position[k] = engine::Vec2(100.0f + k, 100.0f - 2 * k);
  InputInfo input(touch, position);
  EXPECT_EQ(input.getPosition(), engine::Vec2(100, 100));

  // For n = 2 the result is (102, 96) - (100, 100) = (2, -4). An age of 1 or less gives zero, and
  // 16 and 20 give the same delta as 15.
  struct Case {
    int n;
    engine::Vec2 delta;
  } cases[] = {
      {-3, {0, 0}}, {0, {0, 0}}, {1, {0, 0}}, {2, {2, -4}}, {15, {15, -30}}, {16, {15, -30}}, {20, {15, -30}},
  };
  for (const Case& c : cases) EXPECT_EQ(input.getDeltaPosition(c.n), c.delta) << c.n;
}
