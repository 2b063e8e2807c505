/*
 * Checks that a link between two slots is stored in one normal form, so that links given in either
 * direction compare equal.
 */
#include <gtest/gtest.h>

#include "Duel/LinkPosition.h"

TEST(LinkPositionTest, OrdersAndClampsIndices) {
  struct Case {
    DuelSide side;
    int a, b;
    int lower, upper;
  };
  // Indices are limited to 0 to 8 and sorted: (-2, 12) becomes 0 and 8, and (100, 0) becomes 0 and
  // 8 as well. Equal indices are kept.
  const Case cases[] = {
      {DUEL_SIDE_HOME, 4, 1, 1, 4}, {DUEL_SIDE_AWAY, -2, 12, 0, 8}, {DUEL_SIDE_HOME, 3, 4, 3, 4},
      {DUEL_SIDE_AWAY, 8, 8, 8, 8}, {DUEL_SIDE_HOME, 100, 0, 0, 8},
  };
  for (const Case& c : cases) {
    LinkPosition p(c.side, c.a, c.b);
    EXPECT_EQ(c.side, p.getSide());
    EXPECT_EQ(c.lower, p.getLowerIndex()) << c.a << "," << c.b;
    EXPECT_EQ(c.upper, p.getUpperIndex()) << c.a << "," << c.b;
  }
}

TEST(LinkPositionTest, EqualsComparesSideAndBothIndices) {
  LinkPosition p(DUEL_SIDE_HOME, 0, 1);
  LinkPosition reversed(DUEL_SIDE_HOME, 1, 0);
  LinkPosition otherSide(DUEL_SIDE_AWAY, 0, 1);
  LinkPosition otherPair(DUEL_SIDE_HOME, 0, 3);
  EXPECT_TRUE(p.equals(&reversed));
  EXPECT_TRUE(p.equals(&p));
  EXPECT_FALSE(p.equals(&otherSide));
  EXPECT_FALSE(p.equals(&otherPair));
  // Null is a permitted argument and equals no link.
  EXPECT_FALSE(p.equals(nullptr));
}
