/*
 * Turns a server date into epoch seconds by way of local calendar fields, and measures the time
 * left against the device clock.
 */
#include "Core/TimeUtil.h"

#include <ctime>

#include "Core/NativeBridge.h"

int64_t TimeUtil::getUnixTime(const std::string& date) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  NativeBridge::utcStrToLocalTime(date, year, month, day, hour, minute, second);
  std::tm tm{};
  // tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative value makes mktime work out for itself whether daylight saving applies.
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm));
}

// The bridge gives four-digit years, so whole days and hours always fit an int.
int TimeUtil::getTimeLeftDay(const std::string& date) { return static_cast<int>(getTimeLeftSec(date) / 86400); }

int TimeUtil::getTimeLeftHour(const std::string& date) { return static_cast<int>(getTimeLeftSec(date) / 3600); }

int64_t TimeUtil::getTimeLeftSec(const std::string& date) {
  return getUnixTime(date) - static_cast<int64_t>(std::time(nullptr));
}
