#pragma once

#include <string>

// A date and time in local time.
class DatetimeData {
 public:
  DatetimeData(int year, int month, int day, int hour, int minutes, int second)
      : year_(year), month_(month), day_(day), hour_(hour), minutes_(minutes), second_(second) {}

  // A server date-time text (UTC) in local time; all fields 0 for an empty or unreadable text.
  explicit DatetimeData(const std::string& utcText) { setDatetime(utcText); }
  void setDatetime(const std::string& utcText);

  // "YYYY-MM-DD hh:mm:ss".
  std::string getDatetime() const;

  int getYear() const { return year_; }
  int getMonth() const { return month_; }
  int getDay() const { return day_; }
  int getHour() const { return hour_; }
  int getMinutes() const { return minutes_; }
  int getSecond() const { return second_; }

 private:
  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
  int hour_ = 0;
  int minutes_ = 0;
  int second_ = 0;
};
