#pragma once

#include <string>
#include <vector>

class CustomStringUtil {
 public:
  // Leading decimal integer of the text (white space skipped, optional sign); 0 when there is none.
  static int toInt(std::string text);
  // Pieces between the delimiters, empty pieces kept. An empty delimiter yields the whole text.
  static std::vector<std::string> split(const std::string& text, const std::string& delimiter);
};
