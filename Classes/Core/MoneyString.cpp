/*
 * Turns an amount into text with a comma before each group of three digits, rebuilt on each
 * setMoney().
 */
#include "Core/MoneyString.h"

#include <cstdio>
#include <vector>

MoneyString::MoneyString(int amount) { setMoney(amount); }

void MoneyString::setMoney(int amount) {
  // Widened first: the magnitude of INT_MIN does not fit an int.
  const bool negative = amount < 0;
  long long value = amount;
  if (negative) value = -value;

  std::vector<int> groups;
  // Groups come off lowest first: 1234567 gives 567, then 234, and leaves 1, so they are written
  // in reverse.
  while (value >= 1000) {
    groups.push_back(static_cast<int>(value % 1000));
    value /= 1000;
  }
  text_ = negative ? "-" : "";
  text_ += std::to_string(value);
  char group[8];
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
    // Padded to three digits, so 1000005 reads "1,000,005".
    std::snprintf(group, sizeof(group), ",%03d", *it);
    text_ += group;
  }
}
