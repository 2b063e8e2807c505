/*
 * Checks that int amounts are written with a comma between groups of three digits.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Core/MoneyString.h"

TEST(MoneyStringTest, ThousandsSeparators) {
  // The sign does not count as a digit, so -999 gets no comma. INT_MIN matters because its
  // positive value does not fit an int.
  struct Case {
    int amount;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {1001, "1,001"},
      {1234567, "1,234,567"},
      {1000000, "1,000,000"},
      {-999, "-999"},
      {-1234, "-1,234"},
      {-1000050, "-1,000,050"},
      {INT_MAX, "2,147,483,647"},
      {INT_MIN, "-2,147,483,648"},
  };
  for (const Case& c : cases) EXPECT_EQ(MoneyString(c.amount).getString(), c.text) << c.amount;

  MoneyString money(5);
  money.setMoney(12345);
  EXPECT_STREQ(money.c_str(), "12,345");
}
