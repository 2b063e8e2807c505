#pragma once

#include <cstdint>
#include <string>

// Time left until a server date (UTC text); the device's activity turns it into local calendar fields.
// Seconds are 64-bit throughout, so dates before 1901 or after 2038 stay exact.
class TimeUtil {
 public:
  // Seconds since the epoch of the date's local calendar time.
  static int64_t getUnixTime(const std::string& date);
  // Each truncates toward zero: 1 h 59 min left is 1 hour and 0 days; 25 h past is -1 day.
  static int getTimeLeftDay(const std::string& date);
  static int getTimeLeftHour(const std::string& date);
  static int64_t getTimeLeftSec(const std::string& date);
};
