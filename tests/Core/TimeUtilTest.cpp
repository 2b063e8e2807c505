#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Core/TimeUtil.h"

namespace {

// The server's UTC text for now plus the given seconds.
std::string serverDate(long offsetSeconds) {
  std::time_t t = std::time(nullptr) + offsetSeconds;
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

}  // namespace

TEST(TimeUtilTest, TimeLeftTruncatesTowardZero) {
  // Offsets keep a margin of minutes, so a second ticking over during the test changes nothing.
  struct Case {
    long offset;
    int days, hours;
  } cases[] = {
      {47 * 3600 + 60, 1, 47}, {(1 * 60 + 59) * 60, 0, 1},   {10 * 60, 0, 0},
      {-30 * 60, 0, 0},        {-(25 * 3600 + 60), -1, -25},
  };
  for (const Case& c : cases) {
    const std::string date = serverDate(c.offset);
    EXPECT_EQ(TimeUtil::getTimeLeftDay(date), c.days) << date;
    EXPECT_EQ(TimeUtil::getTimeLeftHour(date), c.hours) << date;
  }
  const int seconds = TimeUtil::getTimeLeftSec(serverDate(100));
  EXPECT_GE(seconds, 98);
  EXPECT_LE(seconds, 100);
}

TEST(TimeUtilTest, UnixTimeOfServerDate) {
  struct Case {
    const char* date;
    int64_t seconds;
  } cases[] = {
      {"1970-01-02 00:00:00", 86400},
      {"2026-12-26 10:00:00", 1798279200},
      // Outside 32-bit seconds, and a time left that a 32-bit difference would wrap.
      {"2040-01-01 00:00:00", 2208988800},
      {"1900-01-01 00:00:00", -2208988800},
      {"1950-06-01 00:00:00", -618105600},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeUtil::getUnixTime(c.date), c.seconds) << c.date;
    const int64_t left = c.seconds - static_cast<int64_t>(std::time(nullptr));
    EXPECT_NEAR(static_cast<double>(TimeUtil::getTimeLeftSec(c.date)), static_cast<double>(left), 2.0) << c.date;
    EXPECT_NEAR(TimeUtil::getTimeLeftDay(c.date), static_cast<double>(left) / 86400, 1.0) << c.date;
  }
}
