#pragma once

#include <string>

// The "time left" text of list rows with an end date: days, else hours, else soon, each with its
// own system-text key per row family.
class RestTimeText {
 public:
  struct Keys {
    const char* days;
    const char* hours;
    const char* soon;
  };
  static const Keys RANK_BATTLE;
  static const Keys EVENT_BATTLE_ENTRY;
  static const Keys EVENT_BATTLE;
  static const Keys PLAIN;

  // A date a year or more away counts as having no end.
  static constexpr int NO_END_DAYS = 366;

  // False (text untouched) when the date has no end; otherwise the text for the date (a server date).
  static bool make(const std::string& date, const Keys& keys, std::string& text);
};
