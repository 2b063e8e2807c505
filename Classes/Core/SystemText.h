#pragma once

#include <map>
#include <string>

// The built-in texts shown to the player, by key ("ST_UI_", "ST_MSG_", "ST_ERROR_").
class SystemText {
 public:
  // Exact, case-sensitive match of the whole key.
  static bool exist(const char* key);
  // The text, or "!!! Undefined system text : " followed by the key.
  static std::string get(const char* key);
  // The text used as a printf format with the further arguments (at most 102399 bytes); a missing
  // key gives the undefined-key text and ignores the arguments. The key must name one of our own
  // texts, never a text from outside, since the text is the format.
  static std::string getWithFormat(const char* key, ...);

  static const std::map<std::string, std::string> s_TextMap;
};
