#pragma once

#include <string>
#include <utility>
#include <vector>

// A line of the duel log: a system text whose placeholders are filled in one pass, so a value
// (a card or player name from the server) is never read as a placeholder or as mark-up.
class DuelLogLine {
 public:
  using Values = std::vector<std::pair<const char*, std::string>>;

  // The text of the key with the first occurrence of each placeholder replaced by its value.
  static std::string make(const char* key, const Values& values);
  // Fills a template (already looked up) the same way.
  static std::string fill(const std::string& text, const Values& values);
  // Server text made safe to show inside mark-up: a tag opener becomes a full-width "＜" and line
  // breaks become blanks, so the text stays one plain run.
  static std::string plain(const std::string& serverText);
};
