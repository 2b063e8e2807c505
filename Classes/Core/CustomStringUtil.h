#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CustomStringUtil {
 public:
  // Leading decimal integer of the text (white space skipped, optional sign); 0 when there is none.
  // A number beyond the int range reads as the nearest end of the range.
  static int toInt(std::string_view text);
  // The same reading in 64 bits, a number beyond their range reading as the nearest end.
  static int64_t toInt64(std::string_view text);
  // Pieces between the delimiters, empty pieces kept. An empty delimiter yields the whole text.
  static std::vector<std::string> split(const std::string& text, const std::string& delimiter);
  // The same pieces as views into the text, which must outlive them.
  static std::vector<std::string_view> splitView(std::string_view text, std::string_view delimiter);
  // Replaces the first occurrence of the placeholder, if any, with the value.
  static void replaceFirst(std::string& text, const std::string& placeholder, const std::string& value);
  // The format with the first occurrence of each placeholder replaced by its value, all in one pass over the
  // format: a value is put in as it stands and never searched for the placeholders that follow.
  static std::string fillFirst(const std::string& format,
                               const std::vector<std::pair<std::string, std::string>>& fields);
};
